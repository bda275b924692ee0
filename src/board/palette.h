// The board's palette, which gives the VDP's colour indices their colours.
//
// Only the first 1 KB of palette RAM is shown, and that much is banked. It holds four windows of 64 plane colours,
// then four windows of 64 sprite colours. A colour is a word:
//
//   14   13   12    11-8   7-4    3-0
//   B0   G0   R0    B4-1   G4-1   R4-1
#pragma once

#include <array>
#include <cstdint>

namespace tavok {

// What a game needs of the palette.
struct palette_config {
    bool dynamic;  // the display follows palette RAM, else it shows a fixed palette
    bool banking;  // the bank register works
    bool window;   // the window register works
};

inline bool palette_dynamic = false, palette_banking = true, palette_window = true;

alignas(2) inline std::array<uint8_t, 0x1000> palette_ram;
inline uint8_t palette_window_reg;

void configure_palette(const palette_config& config);

// Puts the shown part of palette RAM away in its bank and brings out bank 0-3.
void switch_palette_bank(unsigned bank);

// Components from 0 to 63
struct color {
    uint8_t red, green, blue;

    bool operator==(const color&) const = default;
};

// The colour of each index that the renderer writes.
using color_table = std::array<color, 256>;

color_table board_colors();

}  // namespace tavok
