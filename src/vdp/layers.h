// The steps of rendering a line. Each takes a pointer to the first active pixel of a line, and may draw into the
// margins on either side.
//
// A pixel of a layer:   7               6          5-4            3-0
//                       from a sprite   priority   palette line   colour; 0 is transparent
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavok {

constexpr uint8_t pixel_from_sprite = 0x80;
constexpr uint8_t pixel_priority = 0x40;
constexpr uint8_t pixel_index = 0x3F;
constexpr uint8_t pixel_color = 0x0F;

// ---- Merging

// Puts plane B under plane A and the window. `n` is a multiple of 16.
void merge_planes(uint8_t* plane_a, const uint8_t* plane_b, int n);

// The colour index that a sprite pixel gives over a pixel of the merged planes, by (sprite << 8) | planes.
using merge_table = std::array<uint8_t, 0x10000>;

inline merge_table merge_sprite_table;
inline merge_table merge_sprite_sh_table;  // with shadow and highlight

// Merges the sprites in `source` into the planes in `destination`.
void merge_line(uint8_t* destination, const uint8_t* source, int n, const merge_table& table);

// ---- Planes and window

struct column_range {
    int start, end;  // in cells; the end is not included
};

struct line_split {
    column_range plane_a, window;
};

line_split window_split(int line);

void draw_plane_a(int line, uint8_t* pixels, column_range columns);
void draw_plane_b(int line, uint8_t* pixels);
void draw_window(int line, uint8_t* pixels, column_range columns);

// ---- Sprites

// Into a line of zeros.
void draw_sprites(int line, uint8_t* pixels);

// The sprite list is read once and kept. Call this when VRAM has been written.
void forget_sprite_list();

}  // namespace tavok
