// The program's own font: characters 32 to 127, each 8 x 8 pixels.
#pragma once

namespace tavok {

constexpr int glyph_count = 96, glyph_size = 8;

// Glyph 0 is the space.
bool glyph_pixel(int glyph, int x, int y);

}  // namespace tavok
