// What a test can look for in the demo's picture of 320 x 224. Colours have the board's components, from 0 to 63.
#pragma once

#include "board/palette.h"

namespace tavok::demo {

struct point {
    int x, y;

    bool operator==(const point&) const = default;
};

// The picture is up after this many frames, and an input shows in it after this many more.
constexpr int boot_frames = 6, input_frames = 3;

// ---- Lamps. Each stands for a bit of dip_switch[0], dip_switch[1], input_p1 or input_system, and is on while that
// switch is on (its bit is 0) or that input is held.

enum class lamps { dip_a = 11, dip_b = 99, player = 187, system = 267 };

// The middle of a lamp, which is 5 pixels across. The switches run from bit 7 down, as the keypad does.
constexpr point lamp(lamps group, int bit) {
    return {static_cast<int>(group) + 8 * (group <= lamps::dip_b ? 7 - bit : bit), 205};
}

constexpr color lamp_on{24, 62, 36}, lamp_off{14, 12, 24};

// ---- The craft. Nothing else has the colour of the beacon on its nose, 2 x 2 pixels. The storm has no craft.

constexpr color beacon{0, 62, 62};

// The beacon's top left pixel: until an arrow is held, and as far as the arrows can take it
constexpr point beacon_home{105, 88}, beacon_least{61, 10}, beacon_most{317, 142};
constexpr int craft_speed = 2;  // in pixels a frame

}  // namespace tavok::demo
