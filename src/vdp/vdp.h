// The video display processor, as the 68000 sees it.
//
//   C00000   data port: VRAM, CRAM or VSRAM, as the last command chose
//   C00004   control port: register writes and commands; reads give the status
//   C00008   V and H counter
//   C00011   the SN76489, on the odd bytes up to C00017
//
// A control word 10xr rrrr dddd dddd writes a register. Any other starts a command of two words, which sets the
// address (a) and the access code (c):   ccaa aaaa aaaa aaaa   0000 0000 cccc 00aa
//
// The VDP keeps no time: a DMA is over within the write that starts it, and the board drives the status and the
// line number. Its CRAM is stored but not shown, since the board has a palette of its own.
#pragma once

#include <array>
#include <cstdint>

#include "cpu/regions.h"

namespace tavok {

// The registers that have an effect, each with its named bits
namespace vdp_reg {

constexpr int mode_1 = 0;
constexpr uint8_t h_interrupt_enable = 0x10;

constexpr int mode_2 = 1;
constexpr uint8_t tall_screen = 0x08;  // 240 lines, else 224
constexpr uint8_t dma_enable = 0x10;
constexpr uint8_t display_enable = 0x40;

constexpr int plane_a_table = 2, window_table = 3, plane_b_table = 4, sprite_table = 5;
constexpr int h_interrupt_interval = 10;

constexpr int mode_3 = 11;
constexpr uint8_t hscroll_mode = 0x03;
constexpr uint8_t column_vscroll = 0x04;  // a value for every two cells, else one for the screen

constexpr int mode_4 = 12;
constexpr uint8_t wide_screen = 0x01;  // 40 cells a line, else 32
constexpr uint8_t shadow_highlight = 0x08;

constexpr int hscroll_table = 13;
constexpr int auto_increment = 15;
constexpr int plane_size = 16;  // bits 1-0 width, bits 5-4 height: 32, 64, 128 or 128 cells

constexpr int window_x = 17, window_y = 18;
constexpr uint8_t window_edge = 0x1F;    // in pairs of columns, or in rows
constexpr uint8_t window_beyond = 0x80;  // the window lies right of or below its edge

constexpr int dma_length = 19;  // and 20, low byte first
constexpr int dma_source = 21;  // and 22, 23
constexpr int dma_kind = 23;    // bits 7-6: 0x from 68000 memory, 10 fill, 11 copy

}  // namespace vdp_reg

// Bits of the status word
constexpr uint16_t status_idle = 0x3600;
constexpr uint16_t status_hblank = 0x0004;
constexpr uint16_t status_vblank = 0x0008;
constexpr uint16_t status_v_interrupt = 0x0080;

struct vdp_state {
    // All three hold their words high byte first.
    std::array<uint8_t, 0x10000> vram;
    std::array<uint8_t, 0x80> cram;
    std::array<uint8_t, 0x80> vsram;  // even words scroll plane A, odd words plane B

    std::array<uint8_t, 32> reg;
    bool pending;  // half a command has been written
    uint8_t code;
    uint16_t addr;
    uint16_t status;
    bool fill_pending;  // the next data word starts a fill
    int line;
    int hint_counter;
};

inline vdp_state vdp;

// ---- What follows from the registers

inline int active_width, active_height;
inline bool active_size_changed;  // the display clears it

inline uint16_t plane_a_base, window_base, plane_b_base, sprite_base, hscroll_base;
inline int plane_width_mask;   // in cells
inline int plane_height_mask;  // in pixels
inline int plane_row_shift;    // from a row of cells to its offset in a name table

inline bool in_40_cell_mode() { return vdp.reg[vdp_reg::mode_4] & vdp_reg::wide_screen; }

// ---- The ports

void vdp_reset();

uint16_t vdp_data_read();
void vdp_data_write(uint16_t word);
uint16_t vdp_status_read();
void vdp_control_write(uint16_t word);
void vdp_register_write(uint16_t word);
uint16_t vdp_hv_counter();

// Memory handlers for C00000-C0001F
uint32_t vdp_read_byte(uint32_t address, const memory_handler& region);
uint32_t vdp_read_word(uint32_t address, const memory_handler& region);
void vdp_write_byte(uint32_t address, uint32_t value, const memory_handler& region);
void vdp_write_word(uint32_t address, uint32_t value, const memory_handler& region);

}  // namespace tavok
