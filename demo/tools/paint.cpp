// Makes the demo's `art`: all of VRAM for each of the two scenes, then the palette.
#include <map>

#include "output.h"
#include "pictures.h"

namespace tavok::demo {
namespace {

// ---- VRAM

using picture = int (*)(int x, int y);
using tile = std::array<uint8_t, 32>;

// Memory starts zeroed, so tile 0 is already blank and the map lists it as such. free_tile stays
// one above the highest number placed, and the next new shared tile goes there.
struct vram_image {
    bytes memory = bytes(vram_bytes);
    std::map<tile, int> shared_tiles{{tile{}, 0}};
    int free_tile = 0;
};

tile cut_tile(picture source, int column, int row) {
    tile pixels{};
    // Two pixels share a byte, the left one in the high nibble. Pixel 10, at x 2 and y 1, enters
    // byte 5 first, and pixel 11 then pushes it up by four bits. Colours must not exceed 15.
    for (int n = 0; n < 64; n++) pixels[n / 2] = pixels[n / 2] << 4 | source(8 * column + n % 8, 8 * row + n / 8);
    return pixels;
}

void put_tile(vram_image& vram, int number, const tile& pixels) {
    const ptrdiff_t address = number * std::ssize(pixels);
    // Tiles fill VRAM upward from address 0 and must stay below plane A's table. The exception
    // reaches write_output before it opens the file.
    if (address >= plane_a_table) throw std::runtime_error("the pictures have too many different tiles");
    std::ranges::copy(pixels, vram.memory.begin() + address);
    vram.free_tile = std::max(vram.free_tile, number + 1);
}

// The number of a tile with these pixels. Those with fixed numbers must be in place first.
int share_tile(vram_image& vram, const tile& pixels) {
    const auto [entry, is_new] = vram.shared_tiles.try_emplace(pixels, vram.free_tile);
    if (is_new) put_tile(vram, entry->second, pixels);
    return entry->second;
}

void put_cell(vram_image& vram, int table, int column, int row, int tile_word) {
    put_word(vram.memory, table + 2 * (row * cells_per_row + column), tile_word);
}

constexpr int in_line(int line) { return line * palette_line; }

// The tiles of a sprite run down its columns.
void put_figure(vram_image& vram, int first_tile, picture figure, int columns, int rows) {
    // Sprites are cut from left to right, then downward, each 4 x 4 tiles. In a figure two sprites
    // wide, sprite 3 starts at column 4, row 4, and its tile 6 is column 5, row 6.
    for (int sprite = 0; sprite < columns * rows; sprite++)
        for (int n = 0; n < sprite_tiles; n++)
            put_tile(vram, first_tile++, cut_tile(figure, sprite % columns * 4 + n / 4, sprite / columns * 4 + n % 4));
}

void put_panel(vram_image& vram) {
    for (int n = panel_tile; n <= lamp_on_tile; n++) put_tile(vram, n, cut_tile(panel_pieces, n - panel_tile, 0));
    for (int row = 0; row < (screen_height - panel_top) / 8; row++)
        for (int column = 0; column < screen_width / 8; column++)
            put_cell(vram, window_table, column, panel_top / 8 + row,
                     in_front | in_line(night_line) | share_tile(vram, cut_tile(panel, column, row)));
}

void put_landscape_row(vram_image& vram, int table, picture source, int row, int line) {
    const int reflected_row = row + reflection_offset / 8;
    for (int column = 0; column < cells_per_row; column++) {
        const int number = share_tile(vram, cut_tile(source, column, row));
        put_cell(vram, table, column, row, in_line(line) | number);
        // A copy that would land above the lake is dropped, as it could overwrite the landscape
        // itself. The copy uses the same tile the same way up, and differs in its palette line.
        if (reflected_row >= lake_top / 8)
            put_cell(vram, table, column, reflected_row, in_line(line + reflected) | number);
    }
}

bytes dusk() {
    vram_image vram;
    // put_panel hands out shared numbers from free_tile on, so the figures go in before it.
    // Otherwise a figure could overwrite a shared tile.
    put_figure(vram, title_tile, title, title_columns, 2);
    put_figure(vram, craft_tile, craft, 2, 1);
    put_figure(vram, beam_tile, beam, 2, 2);
    put_figure(vram, shadow_tile, craft_shadow, 2, 1);
    put_figure(vram, flock_tile, flock, flock_poses, 1);
    put_panel(vram);
    for (int row = 0; row < lake_top / 8; row++) {
        put_landscape_row(vram, plane_a_table, land, row, night_line);
        put_landscape_row(vram, plane_b_table, sky, row, row < glow_top / 8 ? night_line : glow_line);
    }
    return vram.memory;
}

// Both planes are opaque, so the plasma shows only where it has priority: in slanting bolts.
bytes storm() {
    vram_image vram;
    put_figure(vram, ball_tile, balls, ball_kinds, 1);
    put_panel(vram);
    for (int row = 0; row < plane_height / 8; row++)
        for (int column = 0; column < cells_per_row; column++) {
            const int clouds = share_tile(vram, cut_tile(storm_clouds, column, row));
            // The 4 x 4 plasma tiles repeat and run down columns: column 6, row 5 uses number 2 *
            // 4 + 1 = 9 of them. A bolt is four cells in sixteen, columns 0 to 3 in row 0, and
            // moves one cell left per row.
            const int plasma = plasma_tile + column % 4 * 4 + row % 4, bolt = (column + row) % 16 < 4 ? in_front : 0;
            put_cell(vram, plane_a_table, column, row, in_line(night_line) | clouds);
            put_cell(vram, plane_b_table, column, row, bolt | in_line(glow_line) | plasma);
        }
    return vram.memory;
}

// ---- The palette. Colours are written 0xRRGGBB.

using palette = std::array<std::array<int, 16>, 4>;

int mix(int from, int to, double amount) {
    int mixed = 0;
    for (const int shift : {16, 8, 0})
        mixed |= static_cast<int>(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, amount)) << shift;
    return mixed;
}

// Spreads the stops evenly over the ramp.
void fill(std::array<int, 16>& line, ramp colors, const std::vector<int>& stops) {
    for (int n = colors.first; n <= colors.last; n++) {
        // The position among the stops. With trim's colours 10 to 13 and three stops, colour 11 is
        // at 0.67, between the first two stops, and colour 13 is at 2, the last stop exactly. A
        // ramp needs at least two colours, or this divides by zero.
        const double place = (n - colors.first) * (std::ssize(stops) - 1.0) / (colors.last - colors.first);
        line[n] = mix(stops[std::floor(place)], stops[std::ceil(place)], place - std::floor(place));
    }
}

palette plane_colors() {
    constexpr int water = 0x10306C;
    palette lines{};
    fill(lines[glow_line], glow, {0x5C2E7C, 0x8C3C86, 0xBE4C84, 0xE86874, 0xFC9064, 0xFFBE6E, 0xFFE296, 0xFFFADC});
    fill(lines[night_line], night, {0x0C0A24, 0x201648, 0x3A2266, 0x5C2E7C, 0x8C4088, 0xD0688E, 0xFFC8B4});
    lines[night_line][lamp_off] = 0x383060;
    lines[night_line][lamp_on] = 0x60F890;
    // This reads the finished lines, so it follows the fills. The share of water falls from 0.362
    // for colour 1 to 0.11 for colour 15, so the darker end of a ramp takes on more of it.
    for (const int line : {glow_line, night_line})
        for (int n = 1; n < 16; n++) lines[line + reflected][n] = mix(lines[line][n], water, 0.38 - 0.018 * n);
    return lines;
}

palette sprite_colors() {
    palette lines{};
    fill(lines[craft_line], hull, {0x1C1038, 0x5C4078, 0xB884A0, 0xF8CCB8, 0xFFF8E8});
    fill(lines[craft_line], trim, {0x143860, 0x187890, 0x48C0B8});
    lines[craft_line][cabin_light] = 0xFFE070;
    lines[craft_line][beacon] = 0x00F8F8;
    fill(lines[gold_line], gold, {0x1C0C38, 0x6C2460, 0xD04870, 0xF8845C, 0xFFBC68, 0xFFE4A0, 0xFFFCF0});
    return lines;
}

// The top four bits of each component make a nibble, and the fifth bits go above the three.
bytes encode(const palette& lines) {
    bytes words(2 * 64);
    for (size_t n = 0; n < 64; n++) {
        unsigned word = 0;
        for (int component = 0; component < 3; component++) {
            // For 0xFFE070 the levels are 31, 28 and 14. Their upper four bits give 0x7EF, and the
            // odd red level adds 0x1000, which makes 0x17EF. Red is in the lowest nibble.
            const unsigned level = lines[n / 16][n % 16] >> (19 - 8 * component) & 0x1F;
            word |= level >> 1 << 4 * component | (level & 1) << (12 + component);
        }
        put_word(words, 2 * n, word);
    }
    return words;
}

// The order and sizes have to match struct art in video.h, through which the program reads this
// data. Words are stored high byte first, as the 68000 expects.
bytes art() {
    bytes all;
    for (const bytes& part : {dusk(), storm(), encode(plane_colors()), encode(sprite_colors())})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace
}  // namespace tavok::demo

int main(int argc, char** argv) { return tavok::demo::write_output(argc, argv, tavok::demo::art); }
