/*
 * Keeps the host's palette and the 16-bit colour table in step, from either a fixed set or the
 * board's palette. Both sources pass through set_host_palette, which remembers the last table and
 * skips an unchanged one. start_colors must run first, as it picks the text colours and forces the
 * first load.
 */
#include "host/colors.h"

#include <allegro.h>

#include <array>

#include "board/palette.h"
#include "front/options.h"
#include "vdp/render.h"

namespace tavok {
namespace {

constexpr int text_entry = 254, outline_entry = 255;

// clang-format off
constexpr std::array<color, 64> vga_colors{{
    { 0,  0,  0}, { 0,  0, 42}, { 0, 42,  0}, { 0, 42, 42}, {42,  0,  0}, {42,  0, 42}, {42, 21,  0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
    { 0,  0,  0}, { 5,  5,  5}, { 8,  8,  8}, {11, 11, 11}, {14, 14, 14}, {17, 17, 17}, {20, 20, 20}, {24, 24, 24},
    {28, 28, 28}, {32, 32, 32}, {36, 36, 36}, {40, 40, 40}, {45, 45, 45}, {50, 50, 50}, {56, 56, 56}, {63, 63, 63},
    { 0,  0, 63}, {16,  0, 63}, {31,  0, 63}, {47,  0, 63}, {63,  0, 63}, {63,  0, 47}, {63,  0, 31}, {63,  0, 16},
    {63,  0,  0}, {63, 16,  0}, {63, 31,  0}, {63, 47,  0}, {63, 63,  0}, {47, 63,  0}, {31, 63,  0}, {16, 63,  0},
    { 0, 63,  0}, { 0, 63, 16}, { 0, 63, 31}, { 0, 63, 47}, { 0, 63, 63}, { 0, 47, 63}, { 0, 31, 63}, { 0, 16, 63},
    {31, 31, 63}, {39, 31, 63}, {47, 31, 63}, {55, 31, 63}, {63, 31, 63}, {63, 31, 55}, {63, 31, 47}, {63, 31, 39},
}};
// clang-format on

constexpr color_table fixed_palette = [] {
    color_table colors{};
    // The 64 colours repeat four times over the 256 entries; the last two are then overwritten for
    // text.
    for (size_t n = 0; n < colors.size(); n++) colors[n] = vga_colors[n % vga_colors.size()];
    colors[text_entry] = {63, 63, 63};
    colors[outline_entry] = {0, 0, 0};
    return colors;
}();

color_table host_palette;

// Repeating the top bits at the bottom stretches the range fully: 63 gives 255 and 42 gives 170.
int to_8_bits(int component) { return component << 2 | component >> 4; }

// Under X every change repaints the whole window, so the colours are set in one call, and only when they differ.
void set_host_palette(const color_table& colors) {
    if (colors == host_palette) return;
    host_palette = colors;

    std::array<RGB, PAL_SIZE> entries{};
    for (size_t n = 0; n < entries.size(); n++) {
        const auto [red, green, blue] = colors[n];
        entries[n] = {red, green, blue, 0};
        color16_table[n] = makecol16(to_8_bits(red), to_8_bits(green), to_8_bits(blue));
    }
    // FALSE spares a wait for the retrace, which update_screen does for itself if it is wanted.
    set_palette_range(entries.data(), 0, PAL_SIZE - 1, FALSE);
}

}  // namespace

void start_colors() {
    text_color = color_depth == 8 ? text_entry : makecol(255, 255, 255);
    outline_color = color_depth == 8 ? outline_entry : makecol(0, 0, 0);
    // An all-black table differs from the fixed one, so the load below cannot be skipped as
    // unchanged.
    host_palette = {};
    load_fixed_palette();
}

void load_fixed_palette() { set_host_palette(fixed_palette); }

void update_palette() {
    if (!palette_dynamic) return;
    color_table colors = board_colors();
    // Whatever the board has in these two entries, the text and the border must keep their
    // colours.
    for (const int entry : {text_entry, outline_entry}) colors[entry] = fixed_palette[entry];
    set_host_palette(colors);
}

void update_color16_table() {
    if (color_depth == 16) update_palette();
}

}  // namespace tavok
