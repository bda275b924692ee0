// The demo's pictures. Each is a function from a pixel to its colour within a palette line, 0 being transparent.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "layout.h"

namespace tavok::demo {

// Neighbouring colours of a palette line that run from dark to light
struct ramp {
    int first, last;
};

// The planes
constexpr ramp glow{1, 15}, night{1, 13};
constexpr int lamp_off = 14, lamp_on = 15;  // in the night's line

// The sprites
constexpr ramp hull{1, 9}, trim{10, 13}, gold{1, 13};
constexpr int cabin_light = 14, beacon = 15;  // in the craft's line
constexpr int highlight = 14, shadow = 15;    // in the gold line

// From 0 to 1, evenly spread over any 4 x 4 pixels.
inline double dither(int x, int y) {
    constexpr std::array order{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    return (order[y % 4 * 4 + x % 4] + 0.5) / 16;
}

// The colour nearest to `level`, which counts along the ramp from 0.
inline int shade(ramp colors, double level) {
    return std::clamp(colors.first + static_cast<int>(std::lround(level)), colors.first, colors.last);
}

// The same, with the two nearest colours mixed where they meet.
inline int blend(ramp colors, double level, int x, int y) { return shade(colors, level + (dither(x, y) - 0.5) * 0.7); }

// landscape.cpp
int sky(int x, int y);  // in the night's line above glow_top, then in the glow's
int land(int x, int y);
int storm_clouds(int x, int y);

// figures.cpp
int title(int x, int y);
int craft(int x, int y);
int beam(int x, int y);
int craft_shadow(int x, int y);
int flock(int x, int y);  // one pose after another
int balls(int x, int y);  // one kind after another

// panel.cpp
int panel(int x, int y);
int panel_pieces(int x, int y);  // the tiles from panel_tile to lamp_on_tile

}  // namespace tavok::demo
