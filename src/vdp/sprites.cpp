// Sprites: a linked list in VRAM, of entries of four words.
//
//   0   bits 8-0 Y
//   1   bits 11-10 width - 1 and bits 9-8 height - 1, in cells; bits 6-0 the next entry, 0 for none
//   2   the tile word of the top left cell; the other cells follow it column by column
//   3   bits 8-0 X
//
// The first sprite to reach a pixel keeps it. There is no limit to the sprites on a line, and none masks another.
#include "vdp/layers.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

constexpr int entry_bytes = 8;
constexpr int screen_origin = 128;  // in both directions

int position(const uint8_t* word) { return (load_big_endian(word) & 0x1FF) - screen_origin; }

// 0xFF in every pixel that has a colour.
constexpr pixel_row opaque_pixels(pixel_row colors) {
    return ((colors + each_pixel(0x0F)) >> 4 & each_pixel(1)) * 0xFF;
}

void draw_cell(uint8_t* pixels, pixel_row colors, uint8_t attributes, const merge_table& table) {
    if (load<pixel_row>(pixels) == 0)  // nothing to merge with
        return store(pixels, (colors | each_pixel(attributes | pixel_from_sprite)) & opaque_pixels(colors));

    for (int x = 0; x < 8; x++, colors >>= 8) {
        const uint8_t color = colors & 0xFF;
        if (color != 0) pixels[x] = table[pixels[x] << 8 | color | attributes];
    }
}

void draw_sprite_row(const uint8_t* entry, unsigned row, int height, uint8_t* pixels, const merge_table& table) {
    const int x = position(entry + 6), width = (entry[2] >> 2 & 3) + 1;
    if (x + 8 * width <= 0 || x >= active_width) return;

    const unsigned tile_word = load_big_endian(entry + 4), flips = tile_word & (flip_v | flip_h);
    const unsigned cell_row = flips & flip_v ? height - 1 - row / 8 : row / 8;
    for (int column = 0; column < width; column++) {
        const int cell_column = flips & flip_h ? width - 1 - column : column;
        const unsigned tile = (tile_word + cell_column * height + cell_row) & tile_number;
        draw_cell(&pixels[x + 8 * column], tile_colors(flips | tile, row % 8), tile_attributes(tile_word), table);
    }
}

}  // namespace

void draw_sprites(int line, uint8_t* pixels, const merge_table& table) {
    const unsigned base = sprite_base;
    unsigned link = 0;
    for (int left = in_40_cell_mode() ? 80 : 64; left > 0; left--) {
        const uint8_t* const entry = &vdp.vram[(base + link * entry_bytes) & 0xFFFF];
        const int height = (entry[2] & 3) + 1;
        const unsigned row = line - position(entry);
        if (row < 8U * height) draw_sprite_row(entry, row, height, pixels, table);

        link = entry[3] & 0x7F;
        if (link == 0) break;
    }
}

}  // namespace tavok
