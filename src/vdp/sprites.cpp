// Sprites: a linked list in VRAM, of entries of four words.
//
//   0   bits 8-0 Y
//   1   bits 11-10 width - 1 and bits 9-8 height - 1, in cells; bits 6-0 the next entry, 0 for none
//   2   the tile word of the top left cell; the other cells follow it column by column
//   3   bits 8-0 X
//
// The first sprite to reach a pixel keeps it. There is no limit to the sprites on a line, and none masks another.
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "vdp/layers.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

constexpr int entry_bytes = 8;
constexpr int screen_origin = 128;  // in both directions

// An entry that is at least partly between the left and right edges of the screen.
struct sprite {
    int y;
    unsigned height;  // in pixels
    int columns, rows;
    int first_x, step_x;  // from one column of tiles to the next: leftwards, if it is mirrored
    unsigned tile_word;
    pixel_row attributes;
};

// The list as it was last walked, and the registers that it was walked under.
std::array<sprite, 80> listed;
size_t listed_count;
std::optional<std::pair<int, int>> listed_for;

int position(const uint8_t* word) { return (load_big_endian(word) & 0x1FF) - screen_origin; }

void list_sprite(const uint8_t* entry) {
    const int x = position(entry + 6), columns = (entry[2] >> 2 & 3) + 1, rows = (entry[2] & 3) + 1;
    if (x + cell_size * columns <= 0 || x >= active_width) return;

    const unsigned tile_word = load_big_endian(entry + 4);
    listed[listed_count++] = {.y = position(entry),
                              .height = static_cast<unsigned>(cell_size * rows),
                              .columns = columns,
                              .rows = rows,
                              .first_x = tile_word & flip_h ? x + cell_size * (columns - 1) : x,
                              .step_x = tile_word & flip_h ? -cell_size : cell_size,
                              .tile_word = tile_word,
                              .attributes = tile_attributes(tile_word)};
}

void walk_sprite_list() {
    listed_count = 0;
    unsigned link = 0;
    for (int left = in_40_cell_mode() ? 80 : 64; left > 0; left--) {
        const uint8_t* const entry = &vdp.vram[(sprite_base + link * entry_bytes) & 0xFFFF];
        list_sprite(entry);
        link = entry[3] & 0x7F;
        if (link == 0) break;
    }
}

// All eight pixels at once: those that have a colour go where no sprite has been.
void draw_cell(uint8_t* pixels, pixel_row colors, pixel_row attributes) {
    const auto earlier = load<pixel_row>(pixels);
    const pixel_row opaque = colors + each_pixel(pixel_from_sprite - 1);  // any colour carries into that bit
    const pixel_row shown = opaque & ~earlier & each_pixel(pixel_from_sprite);
    store(pixels, earlier | shown | ((colors | attributes) & (shown - (shown >> 7))));
}

void draw_sprite_row(sprite shown, unsigned row, uint8_t* pixels) {
    const unsigned flips = shown.tile_word & (flip_v | flip_h);
    unsigned tile = shown.tile_word + (flips & flip_v ? shown.rows - 1 - row / 8 : row / 8);
    pixels += shown.first_x;
    for (int left = shown.columns; left > 0; left--, tile += shown.rows, pixels += shown.step_x)
        draw_cell(pixels, tile_colors(flips | (tile & tile_number), row % 8), shown.attributes);
}

}  // namespace

void forget_sprite_list() { listed_for.reset(); }

void draw_sprites(int line, uint8_t* pixels) {
    if (const std::pair<int, int> registers{sprite_base, active_width}; listed_for != registers) {
        walk_sprite_list();
        listed_for = registers;
    }
    for (const sprite& each : std::span(listed).first(listed_count))
        if (const unsigned row = line - each.y; row < each.height) draw_sprite_row(each, row, pixels);
}

}  // namespace tavok
