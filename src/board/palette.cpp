/*
 * Turns the board's palette RAM into the colour table that the renderer uses, and swaps banks of
 * it. The live bank is in palette_ram, where the CPU writes it directly, and its copy in
 * palette_banks is brought up to date when another bank is chosen. configure_palette decides
 * whether banks and windows have any effect.
 */
#include "board/palette.h"

#include <algorithm>

#include "common/bytes.h"
#include "vdp/render.h"

namespace tavok {
namespace {

constexpr int bank_bytes = 1024;
constexpr size_t window_colors = 64, windows = 4;

std::array<std::array<uint8_t, bank_bytes>, 4> palette_banks;
unsigned palette_bank;

// The register names the plane and the sprite window in two bits each, and only equal pairs count.
size_t shown_window() {
    const size_t window = palette_window_reg & 3;
    // 0x0A holds 2 twice and selects window 2. 0x09 holds 2 and 1, so window 0 is shown.
    return palette_window && palette_window_reg == (window << 2 | window) ? window : 0;
}

// A colour of palette RAM, with each five-bit component passed through `level`.
template <class Level> color stored_color(size_t number, Level level) {
    const auto word = load<uint16_t>(&palette_ram[2 * number]);
    // The word 0x17EF gives 0xF * 2 + 1 = 31, then 28 and 14.
    const auto component = [&](int n) -> uint8_t {
        return level((word >> 4 * n & 0x0F) << 1 | (word >> (12 + n) & 1));
    };
    return {component(0), component(1), component(2)};
}

}  // namespace

void configure_palette(const palette_config& config) {
    palette_dynamic = config.dynamic;
    palette_banking = config.banking;
    palette_window = config.window;
}

void switch_palette_bank(unsigned bank) {
    if (!palette_banking || bank >= palette_banks.size()) return;
    // The live colours must be saved before the new bank overwrites them. Choosing the current
    // bank again changes nothing.
    std::copy_n(palette_ram.begin(), bank_bytes, palette_banks[palette_bank].begin());
    palette_bank = bank;
    std::ranges::copy(palette_banks[palette_bank], palette_ram.begin());
}

color_table board_colors() {
    // Levels of 0 to 31 become 0 to 62 normally, 0 to 31 in shadow and 32 to 63 in highlight.
    const auto normal = [](int level) { return 2 * level; };
    const auto shadowed = [](int level) { return level; };
    const auto highlighted = [](int level) { return 32 + level; };

    // The four plane windows come first, then the four for sprites: window 2 starts at colour 128
    // for planes and 384 for sprites.
    const size_t planes = shown_window() * window_colors, sprites = planes + windows * window_colors;
    color_table colors{};
    for (size_t n = 0; n < window_colors; n++) {
        colors[n] = stored_color(planes + n, normal);
        colors[sprite_colors + n] = stored_color(sprites + n, normal);
        colors[shadow_colors + n] = stored_color(planes + n, shadowed);
        colors[highlight_colors + n] = stored_color(planes + n, highlighted);
    }
    return colors;
}

}  // namespace tavok
