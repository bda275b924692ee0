// The two scrolling planes, and the window that takes plane A's place on part of the screen.
#include <algorithm>

#include "vdp/layers.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

// Which word of a pair of scroll values is a plane's
constexpr int plane_a = 0, plane_b = 1;

int columns_on_screen() { return active_width / 8; }

void draw_cell(uint8_t* pixels, unsigned tile_word, unsigned row) {
    store(pixels, tile_colors(tile_word, row) | each_pixel(tile_attributes(tile_word)));
}

// The plane's pixel column at the left edge of the screen.
unsigned get_hscroll(int plane, int line) {
    // One pair of values, the first eight over and over, one for each row of cells, one for each line
    static constexpr std::array line_masks{0, 7, ~7, ~0};
    const int pair = line & line_masks[vdp.reg[vdp_reg::mode_3] & vdp_reg::hscroll_mode];
    return 0x400 - (vram_word(hscroll_base + 4 * pair + 2 * plane) & 0x3FF);
}

// Draws columns that share a V-scroll value. `pixels` and `first_cell` are those of screen column 0.
inline void draw_strip(uint8_t* pixels, unsigned name_table, unsigned first_cell, unsigned y, column_range columns) {
    const unsigned row_address = name_table + (y / 8 << plane_row_shift), width_mask = plane_width_mask;
    for (int column = columns.start; column < columns.end; column++)
        draw_cell(pixels + ptrdiff_t{8} * column, vram_word(row_address + 2 * ((first_cell + column) & width_mask)),
                  y % 8);
}

void draw_plane(int plane, unsigned name_table, int line, uint8_t* pixels, column_range columns) {
    if (columns.start == columns.end) return;
    const unsigned hscroll = get_hscroll(plane, line), fine = hscroll % 8;
    if (fine != 0) columns.end++;

    // Strips start on even columns, as the window's edge does.
    const bool by_columns = vdp.reg[vdp_reg::mode_3] & vdp_reg::column_vscroll;
    const int strip_width = by_columns ? 2 : columns.end;
    for (int start = columns.start; start < columns.end; start += strip_width) {
        const size_t word = (by_columns ? start : 0) + plane;
        const unsigned y = (line + load_big_endian(&vdp.vsram[2 * word])) & plane_height_mask;
        draw_strip(pixels - fine, name_table, hscroll / 8, y, {start, std::min(start + strip_width, columns.end)});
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
        draw_cell(pixels + ptrdiff_t{8} * column, vram_word(row_address + 2 * column), line % 8);
}

}  // namespace tavok
