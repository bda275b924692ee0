/*
 * Turns port accesses into changes of the VDP's memories and registers. Two control words build an
 * address and an access code, which then decide where data words go; the address steps on after
 * each of them. A DMA starts from the second control word, or for a fill from the data word after
 * it. Register writes also refresh the sizes, masks and table bases that the renderer reads, and
 * VRAM writes flag their tiles to be decoded again.
 */
#include "vdp/vdp.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/log.h"
#include "cpu/memmap.h"
#include "vdp/tile_cache.h"

namespace tavok {
namespace {

// The low four bits of `code`
enum class access { vram_read = 0, vram_write = 1, cram_write = 3, vsram_read = 4, vsram_write = 5, cram_read = 8 };
constexpr uint8_t dma_requested = 0x20;

constexpr uint16_t register_command = 0x8000;
constexpr uint16_t small_ram_mask = 0x7E;  // of CRAM and VSRAM

constexpr std::array<uint8_t, 24> vdp_default_regs{
    0x04, 0x44, 0x30, 0x3C, 0x07, 0x6C, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
    0x00, 0x37, 0x00, 0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x80,
};

// The count steps back by 6 after line 234, so that the frame's 262 lines end at 0xFF.
constexpr auto vcounter_table = [] {
    std::array<uint8_t, 512> counts{};
    for (int line = 0; line < 262; line++) counts[line] = line <= 234 ? line : line - 6;
    return counts;
}();

access chosen_access() { return static_cast<access>(vdp.code & 0x0F); }

void advance_address() { vdp.addr += vdp.reg[vdp_reg::auto_increment]; }

// At an odd address the bytes change places.
void store_word(uint8_t* memory, unsigned address, uint16_t word) {
    // With 0x1234 at address 0x11, 0x12 goes to 0x11 and 0x34 to 0x10, so the pair never crosses
    // the end of the memory.
    memory[address] = word >> 8;
    memory[address ^ 1] = word & 0xFF;
}

// ---- Registers

void set_active_size(int& dimension, int pixels) {
    if (dimension != pixels) active_size_changed = true;
    dimension = pixels;
}

void set_plane_size(uint8_t value) {
    const int width_code = std::min(value & 3, 2), height_code = std::min(value >> 4 & 3, 2);
    plane_width_mask = (32 << width_code) - 1;
    plane_height_mask = (256 << height_code) - 1;
    // A name table entry takes two bytes, so a row of 32 cells is 64 bytes, a shift of 6.
    plane_row_shift = 6 + width_code;
}

// The 40 cell mode drops the lowest bit of the window and sprite registers, so these two bases
// depend on mode_4 as well as on their own registers.
void vdp_update_bases() {
    using namespace vdp_reg;
    plane_a_base = (vdp.reg[plane_a_table] & 0x38) << 10;
    window_base = (vdp.reg[window_table] & (in_40_cell_mode() ? 0x3E : 0x3F)) << 10;
    plane_b_base = (vdp.reg[plane_b_table] & 0x07) << 13;
    sprite_base = (vdp.reg[sprite_table] & (in_40_cell_mode() ? 0x7E : 0x7F)) << 9;
    hscroll_base = (vdp.reg[hscroll_table] & 0x3F) << 10;
}

// ---- DMA. None of it changes the registers that describe it.

uint16_t register_pair(int low) { return vdp.reg[low] | vdp.reg[low + 1] << 8; }

unsigned dma_length() {
    const unsigned length = register_pair(vdp_reg::dma_length);
    return length ? length : 0xFFFF;
}

// Reads what the 68000 could run: any other address gives all ones.
void vdp_dma_68k() {
    // The registers hold a word address: 0x00, 0x80 and 0x7F make 0x7F8000, which doubles to
    // 0xFF0000.
    uint32_t source = (register_pair(vdp_reg::dma_source) | (vdp.reg[vdp_reg::dma_source + 2] & 0x7F) << 16) << 1;
    for (unsigned left = dma_length(); left > 0; left--, source += 2) vdp_data_write(m68k_fetch_word(source));
}

void vdp_dma_fill(uint16_t word) {
    if (chosen_access() != access::vram_write)
        log_message("Bad vdp->code for VRAM fill (C:%02X A:%04X L:%04X %08X)\n", vdp.code, vdp.addr, dma_length(),
                    m68k_get_pc());
    vdp.vram[vdp.addr] = word & 0xFF;
    for (unsigned left = dma_length() + 1; left > 0; left--) {
        vdp.vram[vdp.addr ^ 1] = word >> 8;
        // The neighbour at addr ^ 1 is always in the same tile, so one flag covers both.
        flag_tile_at(vdp.addr);
        advance_address();
    }
}

void vdp_dma_copy() {
    uint16_t source = register_pair(vdp_reg::dma_source);
    if (chosen_access() != access::vram_read)
        log_message("Bad vdp->code for VRAM copy (S:%04X D:%04X L:%04X C:%02X I:%02X %08X)\n", source, vdp.addr,
                    dma_length(), vdp.code, vdp.reg[vdp_reg::auto_increment], m68k_get_pc());
    // Bytes move one by one, with the source rising, so a destination just ahead of it picks up
    // bytes that were already copied.
    for (unsigned left = dma_length(); left > 0; left--) {
        vdp.vram[vdp.addr] = vdp.vram[source++];
        flag_tile_at(vdp.addr);
        advance_address();
    }
}

void start_dma() {
    switch (vdp.reg[vdp_reg::dma_kind] >> 6) {
    case 0b10: vdp.fill_pending = true; break;
    case 0b11: vdp_dma_copy(); break;
    default: vdp_dma_68k();
    }
}

}  // namespace

void vdp_reset() {
    vdp = {};
    for (size_t r = 0; r < vdp_default_regs.size(); r++)
        vdp_register_write(register_command | r << 8 | vdp_default_regs[r]);
    // VRAM has just been cleared, but tile_cache lies outside vdp and still holds the old tiles.
    for (size_t address = 0; address < vdp.vram.size(); address += tile_bytes) flag_tile_at(address);
}

uint16_t vdp_data_read() {
    vdp.pending = false;
    uint16_t word = 0xFFFF;
    switch (chosen_access()) {
    case access::vram_read: word = vram_word(vdp.addr & ~1); break;
    case access::cram_read: word = load_big_endian(&vdp.cram[vdp.addr & small_ram_mask]); break;
    case access::vsram_read: word = load_big_endian(&vdp.vsram[vdp.addr & small_ram_mask]); break;
    default: log_message("Bad code for data read (A:%04X C:%02X)\n", vdp.addr, vdp.code);
    }
    advance_address();
    return word;
}

void vdp_data_write(uint16_t word) {
    vdp.pending = false;
    if (vdp.fill_pending) {
        vdp.fill_pending = false;
        return vdp_dma_fill(word);
    }
    switch (chosen_access()) {
    case access::vram_write:
        store_word(vdp.vram.data(), vdp.addr, word);
        flag_tile_at(vdp.addr);
        break;
    case access::cram_write: store_word(vdp.cram.data(), vdp.addr & small_ram_mask, word); break;
    case access::vsram_write: store_word(vdp.vsram.data(), vdp.addr & small_ram_mask, word); break;
    // A register write leaves the code at 0, so data words that follow one land here: they are
    // dropped without a message, though the address still advances.
    case access::vram_read: break;
    default: log_message("Bad code for data write (A:%04X C:%02X D:%04X)\n", vdp.addr, vdp.code, word);
    }
    advance_address();
}

uint16_t vdp_status_read() {
    vdp.pending = false;
    return vdp.status;
}

void vdp_control_write(uint16_t word) {
    // The second half is recognised by pending alone, even if it looks like a register write. For
    // 0x4010 and then 0x0003 the address becomes 0xC010 and the code 1; a second word of 0x0080
    // would add 0x20 to the code, which requests a DMA.
    if (vdp.pending) {
        vdp.pending = false;
        vdp.addr = (vdp.addr & 0x3FFF) | (word & 3) << 14;
        vdp.code = (vdp.code & 0x03) | (word >> 2 & 0x3C);
        if (vdp.code & dma_requested && vdp.reg[vdp_reg::mode_2] & vdp_reg::dma_enable) start_dma();
    } else if ((word & 0xC000) == register_command) {
        vdp_register_write(word);
        vdp.code = 0;
    } else {
        vdp.pending = true;
        vdp.addr = (vdp.addr & 0xC000) | (word & 0x3FFF);
        vdp.code = (vdp.code & 0x3C) | word >> 14;
    }
}

void vdp_register_write(uint16_t word) {
    const int r = word >> 8 & 0x1F;
    const uint8_t value = word & 0xFF;
    vdp.reg[r] = value;
    if (r == vdp_reg::mode_2) set_active_size(active_height, value & vdp_reg::tall_screen ? 240 : 224);
    if (r == vdp_reg::mode_4) set_active_size(active_width, value & vdp_reg::wide_screen ? 320 : 256);
    if (r == vdp_reg::plane_size) set_plane_size(value);
    // Must follow the store above, because the bases are worked out from vdp.reg.
    vdp_update_bases();
}

uint16_t vdp_hv_counter() {
    const uint8_t h_counter = m68k_read_cycles() >> (in_40_cell_mode() ? 1 : 2);
    return vcounter_table[vdp.line & 0x1FF] << 8 | h_counter;
}

}  // namespace tavok
