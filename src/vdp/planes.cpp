// The two scrolling planes, and the window that takes plane A's place on part of the screen.
#include <algorithm>

#include "vdp/layers.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

// Which word of a pair of scroll values is a plane's
constexpr int plane_a = 0, plane_b = 1;

int columns_on_screen() { return active_width / cell_size; }

void draw_cell(uint8_t* pixels, unsigned tile_word, unsigned row) {
    store(pixels, tile_colors(tile_word, row) | tile_attributes(tile_word));
}

// The plane's pixel column at the left edge of the screen.
unsigned get_hscroll(int plane, int line) {
    // One pair of values, the first eight over and over, one for each row of cells, one for each line
    static constexpr std::array line_masks{0, 7, ~7, ~0};
    const int pair = line & line_masks[vdp.reg[vdp_reg::mode_3] & vdp_reg::hscroll_mode];
    return 0x400 - (vram_word(hscroll_base + 4 * pair + 2 * plane) & 0x3FF);
}

// Draws two columns at a time, as they share a V-scroll value and the window's edge never parts them. What that adds
// on the right falls under the window or into the margin.
void draw_plane(int plane, unsigned name_table, int line, uint8_t* pixels, column_range columns) {
    if (columns.start == columns.end) return;
    const unsigned hscroll = get_hscroll(plane, line), fine = hscroll % 8;
    const unsigned row_shift = plane_row_shift, height_mask = plane_height_mask, row_mask = 2 * plane_width_mask;

    const size_t vscroll_step = vdp.reg[vdp_reg::mode_3] & vdp_reg::column_vscroll ? 4 : 0;
    const uint8_t* vscroll = &vdp.vsram[vscroll_step * columns.start / 2 + (plane == plane_b ? 2 : 0)];
    unsigned in_row = 2 * (hscroll / 8 + columns.start);
    const uint8_t* const end = pixels + ptrdiff_t{cell_size} * columns.end;

    for (pixels += cell_size * columns.start - static_cast<int>(fine); pixels < end; vscroll += vscroll_step) {
        const unsigned y = (line + load_big_endian(vscroll)) & height_mask;
        const uint8_t* const row = &vdp.vram[(name_table + (y / 8 << row_shift)) & 0xFFFF];
        for (int n = 0; n < 2; n++, in_row += 2, pixels += cell_size)
            draw_cell(pixels, load_big_endian(row + (in_row & row_mask)), y % 8);
    }
}

}  // namespace

line_split window_split(int line) {
    using namespace vdp_reg;
    const uint8_t x = vdp.reg[window_x], y = vdp.reg[window_y];
    const int columns = columns_on_screen();

    const bool above_edge = line / 8 < (y & window_edge);
    if (y & window_beyond ? !above_edge : above_edge) return {.plane_a = {}, .window = {0, columns}};

    const int edge = std::min((x & window_edge) * 2, columns);
    const column_range left{0, edge}, right{edge, columns};
    return x & window_beyond ? line_split{left, right} : line_split{right, left};
}

void draw_plane_a(int line, uint8_t* pixels, column_range columns) {
    draw_plane(plane_a, plane_a_base, line, pixels, columns);
}

void draw_plane_b(int line, uint8_t* pixels) {
    draw_plane(plane_b, plane_b_base, line, pixels, {0, columns_on_screen()});
}

void draw_window(int line, uint8_t* pixels, column_range columns) {
    const unsigned row_address = window_base + line / 8 * (in_40_cell_mode() ? 128 : 64);
    for (int column = columns.start; column < columns.end; column++)
        draw_cell(pixels + ptrdiff_t{cell_size} * column, vram_word(row_address + 2 * column), line % 8);
}

}  // namespace tavok
