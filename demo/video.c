/*
 * Keeps two frames in RAM, one shown and one being filled, and copies a submitted one to the VDP
 * by DMA in the V-interrupt. The program calls begin_frame, adds sprites, fills in the scrolling
 * and submits. It has to wait until frame_pending is false before it begins another, because
 * begin_frame returns whichever frame is not shown, and that may be the pending one. At dusk the
 * H-interrupt also feeds in a new vertical scroll for each line.
 */
#include "video.h"

// Registers, and the bits that are used of them
enum { mode_1 = 0, mode_2 = 1, plane_a_base, window_base, plane_b_base, sprite_base };
enum { h_interrupt_interval = 10, mode_3, mode_4, hscroll_base, auto_increment = 15, plane_size, window_y = 18 };
enum { dma_length = 19, dma_source = 21 };
enum { h_interrupt_on = 0x10 };
enum { display_on = 0x40, v_interrupt_on = 0x20, dma_on = 0x10 };
enum { hscroll_by_line = 0x03, vscroll_by_column = 0x04 };
enum { forty_cells = 0x81, shadow_highlight = 0x08 };
enum { cells_64_by_32 = 0x01, window_below = 0x80 };

// Commands
enum { write_vram = 0x40000000, write_vsram = 0x40000010, by_dma = 0x80 };

enum { sprite_origin = 128, four_by_four_cells = 0x0F00 };

uint16_t plasma[32 * 32 / 4];

static struct frame frames[2];
static struct frame* volatile pending;
static const struct frame* volatile shown;
static uint16_t next_line;

static void set_register(int number, uint8_t value) { vdp_control = 0x8000 | number << 8 | value; }

static void dma(uint32_t command, uint32_t address, const void* source, uint32_t bytes) {
    for (int n = 0; n < 2; n++) set_register(dma_length + n, bytes / 2 >> 8 * n);
    // The VDP takes the source as a word address, low byte first: 0xFF1000 becomes 0x7F8800, sent
    // as 0x00, 0x88, 0x7F. Halving a 24-bit address leaves the top bit clear, which selects a
    // transfer from the 68000's memory.
    for (int n = 0; n < 3; n++) set_register(dma_source + n, ((uintptr_t)source & 0xFFFFFF) / 2 >> 8 * n);
    // Writing the command starts the transfer, so it comes last. The top two address bits go to
    // the bottom: for 0xC000 the low word ends in 3.
    vdp_command = command | by_dma | (address & 0x3FFF) << 16 | address >> 14;
}

void video_init(void) {
    // The display stays off until load_scene has filled VRAM for the first frame. The increment of
    // 2 steps word by word through the DMA and from plane A's scroll to plane B's.
    static const uint8_t settings[][2] = {
        {mode_2, v_interrupt_on | dma_on},
        {mode_4, forty_cells | shadow_highlight},
        {plane_a_base, plane_a_table >> 10},
        {plane_b_base, plane_b_table >> 13},
        {window_base, window_table >> 10},
        {sprite_base, sprite_table >> 9},
        {hscroll_base, hscroll_table >> 10},
        {plane_size, cells_64_by_32},
        {window_y, window_below | panel_top / 8},
        {h_interrupt_interval, 0},
        {auto_increment, 2},
    };
    for (unsigned n = 0; n < sizeof settings / sizeof *settings; n++) set_register(settings[n][0], settings[n][1]);
    for (int n = 0; n < 64; n++) {
        plane_palette[n] = art.plane_colors[n];
        sprite_palette[n] = art.sprite_colors[n];
    }
}

struct frame* begin_frame(void) {
    struct frame* frame = shown == &frames[0] ? &frames[1] : &frames[0];
    frame->sprite_count = 0;
    return frame;
}

void add_sprite(struct frame* frame, int16_t x, int16_t y, uint16_t tile_word) {
    const uint16_t n = frame->sprite_count++;
    frame->sprites[n] = (struct sprite){sprite_origin + y, four_by_four_cells | (n + 1), tile_word, sprite_origin + x};
}

void submit_frame(struct frame* frame) {
    // Each sprite links to the next, and link 0 ends the list, so entries left in VRAM from a
    // longer frame are not reached. The frame needs at least one sprite.
    frame->sprites[frame->sprite_count - 1].size_and_link = four_by_four_cells;
    pending = frame;
}

bool frame_pending(void) { return pending; }

static void load_scene(bool storm) {
    dma(write_vram, 0, storm ? art.storm : art.dusk, vram_bytes);
    set_register(mode_1, storm ? 0 : h_interrupt_on);
    set_register(mode_2, display_on | v_interrupt_on | dma_on);
    set_register(mode_3, hscroll_by_line | (storm ? vscroll_by_column : 0));
}

static void show(const struct frame* frame) {
    // A change of scene replaces the whole of VRAM, tables included, so it precedes the transfers
    // below.
    if (!shown || shown->storm != frame->storm) load_scene(frame->storm);
    dma(write_vram, hscroll_table, frame->hscroll, sizeof frame->hscroll);
    dma(write_vram, sprite_table, frame->sprites, frame->sprite_count * sizeof(struct sprite));
    dma(write_vram, window_table + panel_top / 8 * cells_per_row * 2, frame->lamp_row, sizeof frame->lamp_row);
    if (frame->storm) {
        dma(write_vsram, 0, frame->column_vscroll, sizeof frame->column_vscroll);
        dma(write_vram, plasma_tile * 32, plasma, sizeof plasma);
    }
    shown = frame;
}

static inline void scroll_next_line(void) {
    const int16_t lines = shown->line_vscroll[next_line++];
    vdp_command = write_vsram;
    vdp_data = lines;
    vdp_data = lines;
}

// It comes too late to change its own line.
__attribute__((interrupt_handler)) void on_h_interrupt(void) {
    if (next_line < screen_height) scroll_next_line();
}

__attribute__((interrupt_handler)) void on_v_interrupt(void) {
    if (pending) show(pending);
    pending = 0;
    next_line = 0;
    if (shown && !shown->storm) scroll_next_line();
}
