// The scan-line renderer: plane B, plane A or the window, and the sprites, merged into colour indices.
//
//   0-63      plane colours; 0 is also the backdrop
//   64-127    sprite colours
//   128-191   plane colours in shadow
//   192-255   plane colours highlighted
#pragma once

#include <array>
#include <cstdint>

namespace tavok {

constexpr int sprite_colors = 64, shadow_colors = 128, highlight_colors = 192;

// A line is wider than the picture, so that nothing drawn near an edge has to be clipped.
constexpr int line_width = 512;
constexpr int left_margin = 32;
constexpr int widest_picture = 320;
constexpr int rendered_lines = 224;

// Where the lines go. At a depth of 8 they are indices, at 16 they pass through color16_table, and at any other depth
// nothing is written.
struct render_surface {
    uint8_t* base;
    int width, height;
    int depth;
    int pitch;  // in bytes
};

inline render_surface render_target;
inline std::array<uint16_t, 256> color16_table;

// Call once, before the first line.
void build_merge_tables();

void render_line(int line);

}  // namespace tavok
