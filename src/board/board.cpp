/*
 * Wires the CPU, VDP, sound and I/O together and paces them. board_start sets up sound, then the
 * memory map and the CPU, then the VDP, and stops early if the CPU's map cannot be allocated.
 * After that board_run_frame runs the CPU one line at a time, raising interrupts and rendering
 * each visible line after its H-blank. The VDP's status and line are kept up to date here for the
 * CPU to read.
 */
#include "board/board.h"

#include "board/io.h"
#include "common/bytes.h"
#include "common/log.h"
#include "cpu/memmap.h"
#include "sound/sound.h"
#include "sound/ym3438.h"
#include "vdp/render.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

constexpr int lines_per_frame = 262;
constexpr int vblank_line = 224;
constexpr int line_cycles = 512, hblank_cycles = 64;
constexpr int h_interrupt_level = 4, v_interrupt_level = 6;

void map_work_ram(uint32_t low) {
    const uint32_t high = low + work_ram.size() - 1;
    memmap_add_fetch(low, high, work_ram.data());
    memmap_add_memory(low, high, nullptr, work_ram.data());
}

// The busiest regions come first, and the I/O handlers take whatever is left.
void map_memory() {
    memmap_add_fetch(0x000000, 0x1FFFFF, program_rom.data());
    memmap_add_read(0x000000, 0x1FFFFF, nullptr, program_rom.data());
    map_work_ram(0xFF0000);

    memmap_add_read_byte(0xC00000, 0xC0001F, vdp_read_byte, nullptr);
    memmap_add_write_byte(0xC00000, 0xC0001F, vdp_write_byte, nullptr);
    memmap_add_read_word(0xC00000, 0xC0001F, vdp_read_word, nullptr);
    memmap_add_write_word(0xC00000, 0xC0001F, vdp_write_word, nullptr);

    memmap_add_memory(0x8C0000, 0x8C0FFF, nullptr, palette_ram.data());
    map_work_ram(0xFE0000);

    // These cover the whole address space, so they have to stay last. ROM has no write region of
    // its own, so writes to it end up here too.
    memmap_add_read_byte(0x000000, 0xFFFFFF, io_read_byte, nullptr);
    memmap_add_read_word(0x000000, 0xFFFFFF, unmapped_read_word, nullptr);
    memmap_add_write_byte(0x000000, 0xFFFFFF, io_write_byte, nullptr);
    memmap_add_write_word(0x000000, 0xFFFFFF, unmapped_write_word, nullptr);
}

void board_print_pc() { log_message("PC:%08X\tSP:%08X\n", m68k_get_pc(), cpu_live_context.a[7]); }

bool board_setup(const std::optional<palette_config>& palette) {
    if (palette) configure_palette(*palette);
    // This turns the bytes in place, so a second start needs the ROM filled again in the 68000's
    // order.
    swap_bytes(program_rom);
    if (!memmap_init()) return false;
    memmap_select_cpu(0);
    map_memory();
    // The reset fetches the stack pointer and PC from ROM, so the map must exist by now.
    m68k_reset();
    board_print_pc();
    return true;
}

void board_reset() {
    work_ram.fill(0);
    fm_status_latch = 0;
    m68k_reset();
}

// With an interval of n, the interrupt comes on line n and then on every (n + 1)th.
void count_h_interrupt(int line) {
    const int interval = vdp.reg[vdp_reg::h_interrupt_interval];
    if (line == 0) vdp.hint_counter = interval;
    if (vdp.hint_counter-- != 0) return;
    vdp.hint_counter = interval;
    if (vdp.reg[vdp_reg::mode_1] & vdp_reg::h_interrupt_enable) m68k_interrupt(h_interrupt_level);
}

void run_hblank() {
    vdp.status |= status_hblank;
    m68k_run(hblank_cycles);
    vdp.status &= ~status_hblank;
}

}  // namespace

bool board_start(int rate, const std::optional<palette_config>& palette) {
    board_sound_init(rate);
    if (!board_setup(palette)) return false;
    build_merge_tables();
    vdp_reset();
    board_reset();
    return true;
}

void board_shutdown() {
    board_print_pc();
    board_sound_shutdown();
}

void board_reset_all() {
    board_reset();
    vdp_reset();
    if (sound_enabled) ym3438_reset(0);
}

void board_run_frame(bool skip) {
    vdp.status = status_idle;
    // With 224 visible lines, a frame is 262 * 512 + 224 * 64 = 148480 cycles.
    for (int line = 0; line < lines_per_frame; line++) {
        vdp.line = line;
        m68k_take_cycles();  // the H counter counts from here
        m68k_run(line_cycles);
        if (line < rendered_lines) {
            count_h_interrupt(line);
            run_hblank();
            if (!skip) render_line(line);
        } else if (line == vblank_line) {
            // The flags are set before the interrupt is raised, so its handler finds them. They
            // last until the next frame begins.
            vdp.status |= status_vblank | status_v_interrupt;
            m68k_interrupt(v_interrupt_level);
        }
    }
}

}  // namespace tavok
