/*
 * Renders single lines into a byte buffer and compares the pixels with values worked out by hand.
 * The fixture resets the VDP, loads known tiles and points render_target at its surface; the tests
 * then write tables and registers through the ports and call render_line, mostly by way of the
 * pixel helpers. At 8 bits a value tells where a pixel came from: 16 times the palette line plus
 * the colour, with 64 added for a sprite, 128 for a shadowed plane and 192 for a highlighted one.
 */
#include "vdp/render.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "common/bytes.h"
#include "vdp/commands.h"

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;

// Where a reset leaves the tables
constexpr int plane_a = 0xC000, plane_b = 0xE000, window = 0xF000, sprite_list = 0xD800, hscroll = 0xDC00;

// Bits of a tile word
constexpr int high = 0x8000, palette_1 = 0x2000, palette_2 = 0x4000, palette_3 = 0x6000;
constexpr int v_flip = 0x1000, h_flip = 0x0800;

// Tiles 0-15 are filled with their own number. This one has 1-8 in its top row and nothing below.
constexpr int ramp = 0x100;

// Marks bytes that the renderer has not written.
constexpr uint8_t untouched = 0xEE;

struct sprite {
    // Position on the screen in pixels, which may be negative. The size below is in cells.
    int x, y, tile;
    int width = 1, height = 1;
};

struct renderer : testing::Test {
    std::vector<uint8_t> surface;

    static void SetUpTestSuite() { build_merge_tables(); }

    void SetUp() override {
        set_depth(8);
        // Reset clears VRAM, so the tiles have to be loaded after it.
        vdp_reset();
        for (int tile = 0; tile < 16; tile++) fill_tile(tile, tile);
        put(32 * ramp, {0x1234, 0x5678});
    }

    // The target has to be set again after assign, which may move the buffer. Depth 16 gives a
    // pitch of 1024 bytes, while 15 rounds down to one byte per pixel, or 512.
    void set_depth(int depth) {
        const int pitch = depth / 8 * 512;
        surface.assign(size_t{224} * pitch, untouched);
        render_target = {surface.data(), 512, 224, depth, pitch};
    }

    static void put(int address, const std::vector<int>& words) { write_words(vram_write, address, words); }

    static void put_sprite(int entry, const sprite& s, int link = 0) {
        // Positions are stored 128 too high, which leaves room for sprites beyond the top and left
        // edges. A sprite 3 wide and 2 high that links to 5 has 0x0905 as its second word. Link 0
        // ends the list.
        put(sprite_list + 8 * entry, {s.y + 128, (s.width - 1) << 10 | (s.height - 1) << 8 | link, s.tile, s.x + 128});
    }

    // Renders a line and returns n of its pixels, `step` apart.
    std::vector<int> pixels(int line, int x, int n, int step = 1) {
        render_line(line);
        std::vector<int> picked(n);
        // Right only at depth 8, where a pixel is one byte. The picture starts 32 pixels into each
        // row.
        for (int i = 0; i < n; i++) picked[i] = surface[512 * line + 32 + x + i * step];
        return picked;
    }

    int pixel(int line, int x) { return pixels(line, x, 1)[0]; }
    std::vector<int> cells(int line, int n) { return pixels(line, 0, n, 8); }
};

// ---- Planes

TEST_F(renderer, a_tile_word_gives_the_palette_line_and_the_flips) {
    put(plane_a, {ramp | palette_1, ramp | h_flip, ramp | v_flip, ramp | v_flip | h_flip | palette_3});
    EXPECT_THAT(pixels(0, 0, 8), ElementsAre(17, 18, 19, 20, 21, 22, 23, 24));
    EXPECT_THAT(pixels(0, 8, 8), ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(cells(0, 4), ElementsAre(17, 8, 0, 0));
    EXPECT_THAT(cells(7, 4), ElementsAre(0, 0, 1, 56));
}

// The tile is drawn before each change, so pixels kept from an earlier decoding would give the old
// colour.
TEST_F(renderer, a_tile_shows_every_kind_of_write_on_the_next_line) {
    EXPECT_EQ(pixel(0, 0), 0);
    put(0, {0x1111});
    EXPECT_EQ(pixel(0, 0), 1);

    set_register(1, 0x54);
    set_register(19, 1);
    set_register(20, 0);
    // Reset leaves register 23 at 0x80, which makes this DMA a fill, and 0x2222 is the word it
    // waits for.
    write_words(vram_write | with_dma, 0, {0x2222});
    EXPECT_EQ(pixel(0, 0), 2);

    set_register(21, 3 * 32);
    set_register(23, 0xC0);
    // The length of 1 still stands, so one byte, 0x33, goes from tile 3 to tile 0.
    command(vram_copy, 0);
    EXPECT_EQ(pixel(0, 0), 3);

    vdp_reset();
    EXPECT_EQ(pixel(0, 0), 0);
}

TEST_F(renderer, h_scroll_moves_each_plane_right_and_fills_both_edges) {
    set_register(12, 0x01);
    put(plane_a + 2 * 63, {ramp});
    put(plane_b + 2 * 40, {ramp});
    // Only the low ten bits count, so plane A moves right by 3 and the end of its last cell, 63,
    // comes in at the left. Plane B moves left by 3, which brings the start of cell 40 to x = 317.
    put(hscroll, {0xFC03, -3});
    EXPECT_THAT(pixels(0, 0, 4), ElementsAre(6, 7, 8, 0));
    EXPECT_THAT(pixels(0, 316, 4), ElementsAre(0, 1, 2, 3));
}

TEST_F(renderer, each_h_scroll_mode_picks_its_own_table_entry) {
    put(plane_a + 128, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    for (int entry = 0; entry < 16; entry++) put(hscroll + 4 * entry, {-8 * entry});
    for (const auto& [mode, entry] : {std::pair{0, 0}, {1, 3}, {2, 8}, {3, 11}}) {
        set_register(11, mode);
        EXPECT_EQ(pixel(11, 0), entry) << "mode " << mode;
    }
}

TEST_F(renderer, v_scroll_serves_the_screen_or_each_pair_of_its_columns) {
    for (int row = 1; row < 4; row++) {
        put(plane_a + 128 * row, {0, row, row, row, 0, 0, 0});
        put(plane_b + 128 * row, std::vector(7, 8 + row));
    }
    // Plane A moves left by one cell, so its filled cells cover screen cells 0-2 and plane B shows
    // in 3-5.
    put(hscroll, {-8, 0});
    // Pairs for planes A and B, one pair for every two screen cells. The high bits of 0xFF10 are
    // ignored, which leaves 16.
    write_words(vsram_write, 0, {8, 8, 0xFF10, 16, 0, 24});
    EXPECT_THAT(cells(0, 6), ElementsAre(1, 1, 1, 9, 9, 9));
    set_register(11, 0x04);
    // Cells 2 and 3 share the second pair: A is at row 2 and gives 2, and where A is empty B gives
    // 8 + 2 = 10. The third pair puts B at row 3, so 11.
    EXPECT_THAT(cells(0, 6), ElementsAre(1, 1, 2, 10, 11, 11));
}

TEST_F(renderer, a_plane_wraps_at_the_size_that_register_16_gives_it) {
    set_register(2, 0x10);  // plane A at 0x4000, with room for the largest
    set_register(4, 0x00);
    put(hscroll, {8});
    // Together with the horizontal scroll of 8, -8 brings row -1 and column -1 to the corner. They
    // must wrap to the last cell of the plane, at 0x47FE for 32 by 32 cells.
    write_words(vsram_write, 0, {-8, 16});
    const struct {
        int code, width, height;
    } sizes[] = {{0x00, 32, 32}, {0x01, 64, 32}, {0x10, 32, 64}, {0x02, 128, 32}, {0x20, 32, 128}, {0x33, 128, 128}};
    for (const auto& [code, width, height] : sizes) {
        const int last_cell = 0x4000 + 2 * (width * height - 1);
        set_register(16, code);
        put(last_cell, {5 | high});
        EXPECT_EQ(pixel(0, 0), 5) << "code " << code;
        // Otherwise a later size could find this tile in place of its own.
        put(last_cell, {0});
    }
}

// ---- Window

TEST_F(renderer, the_window_takes_the_place_of_plane_a_where_registers_17_and_18_say) {
    put(plane_a, std::vector(64 * 32, 1));
    put(window, std::vector(64 * 32, 2));
    put(hscroll, {3});  // pushes plane A across the window's edge
    const struct {
        int wide, x, y, line, start, end;
    } cases[] = {{1, 0x60, 0x60, 0, 0, 0},  {1, 0x85, 0x00, 0, 10, 40}, {1, 0x05, 0x00, 0, 0, 10},
                 {0, 0x14, 0x00, 0, 0, 32}, {0, 0x90, 0x00, 0, 0, 0},   {0, 0x80, 0x00, 0, 0, 32},
                 {0, 0x00, 0x82, 15, 0, 0}, {0, 0x00, 0x82, 16, 0, 32}, {0, 0x01, 0x02, 15, 0, 32},
                 {0, 0x01, 0x02, 16, 0, 2}};
    for (const auto& [wide, x, y, line, start, end] : cases) {
        set_register(12, wide);
        set_register(17, x);
        set_register(18, y);
        std::vector expected(active_width, 1);
        std::fill(expected.begin() + 8 * start, expected.begin() + 8 * end, 2);
        EXPECT_EQ(pixels(line, 0, active_width), expected) << std::hex << x << " " << y;
    }
}

TEST_F(renderer, the_window_does_not_scroll_and_its_rows_follow_the_screen_width) {
    // From row 0 down, so the window covers the whole screen.
    set_register(18, 0x80);
    put(hscroll, {5});
    write_words(vsram_write, 0, {5});
    put(window + 64, {ramp});
    put(window + 128, {ramp | h_flip});
    EXPECT_THAT(pixels(8, 0, 3), ElementsAre(1, 2, 3));
    set_register(12, 0x01);
    EXPECT_THAT(pixels(8, 0, 3), ElementsAre(8, 7, 6));
}

// ---- Sprites

TEST_F(renderer, a_sprite_takes_its_tiles_column_by_column_and_flips_as_a_whole) {
    const struct {
        int flips;
        // The first column holds tiles 1 and 2, the next 3 and 4. A flip also reverses the order
        // of the cells, so h_flip starts the top row with 5, shown as 64 + 5 = 69.
        std::vector<int> top, bottom;
    } cases[] = {{0, {65, 67, 69, 0}, {66, 68, 70, 0}},
                 {h_flip, {69, 67, 65, 0}, {70, 68, 66, 0}},
                 {v_flip, {66, 68, 70, 0}, {65, 67, 69, 0}}};
    for (const auto& [flips, top, bottom] : cases) {
        put_sprite(0, {.x = 0, .y = 10, .tile = 1 | flips, .width = 3, .height = 2});
        EXPECT_THAT(cells(9, 4), Each(0));
        EXPECT_EQ(cells(10, 4), top);
        EXPECT_EQ(cells(25, 4), bottom);
        EXPECT_THAT(cells(26, 4), Each(0));
    }
    put_sprite(0, {.x = 1, .y = 0, .tile = ramp | h_flip | v_flip | palette_1});
    EXPECT_THAT(pixels(7, 0, 4), ElementsAre(0, 88, 87, 86));
}

TEST_F(renderer, a_sprite_may_hang_over_any_edge_and_its_tile_numbers_wrap) {
    set_register(12, 0x01);
    put_sprite(0, {.x = -30, .y = -7, .tile = 0x7FF, .width = 4}, 1);
    put_sprite(1, {.x = 319, .y = 223, .tile = 5, .width = 4, .height = 4});
    EXPECT_THAT(pixels(0, 0, 3), ElementsAre(66, 66, 0));
    EXPECT_THAT(pixels(223, 318, 2), ElementsAre(0, 69));
}

TEST_F(renderer, the_first_sprite_in_link_order_keeps_a_pixel) {
    put_sprite(0, {.x = -128, .y = 0, .tile = 1}, 0x80 | 5);  // masks nothing
    put_sprite(5, {.x = 4, .y = 0, .tile = 2}, 2);
    // Covers x from 0 to 15, but sprite 5 comes earlier and keeps 4 to 11, even against this one's
    // priority bit.
    put_sprite(2, {.x = 0, .y = 0, .tile = 3 | high, .width = 2});
    put_sprite(1, {.x = 16, .y = 0, .tile = 9});  // not linked
    EXPECT_THAT(pixels(0, 0, 5, 4), ElementsAre(67, 66, 66, 68, 0));
}

TEST_F(renderer, the_sprite_list_ends_after_64_or_80_entries) {
    // The links run in a circle and never reach 0, so only the limit can stop the walk. Entry n
    // starts at x = n, which makes 63 + 7 the last pixel of the 64th sprite.
    for (int entry = 0; entry < 100; entry++) put_sprite(entry, {.x = entry, .y = 0, .tile = 1}, entry % 99 + 1);
    EXPECT_THAT(pixels(0, 63 + 7, 2), ElementsAre(65, 0));
    set_register(12, 0x01);
    EXPECT_THAT(pixels(0, 79 + 7, 2), ElementsAre(65, 0));
}

TEST_F(renderer, the_sprite_list_can_be_rewritten_or_moved_between_lines) {
    put_sprite(0, {.x = 0, .y = 0, .tile = 1});
    // 64 entries of 8 bytes make 0x200, the step of register 5 here.
    put_sprite(64, {.x = 0, .y = 0, .tile = 3});  // the first entry of the next possible table
    EXPECT_EQ(pixel(0, 0), 65);
    put_sprite(0, {.x = 0, .y = 0, .tile = 2});
    EXPECT_EQ(pixel(1, 0), 66);
    set_register(5, (sprite_list >> 9) + 1);
    EXPECT_EQ(pixel(2, 0), 67);
}

// ---- Merging

struct layers {
    int b, a, sprite;  // tile words
    int shown;
};

struct merging : renderer {
    void expect(const std::vector<layers>& cases) {
        for (const auto& [b, a, tile, shown] : cases) {
            // All three cover the top left pixel. A word that names tile 0 gives a transparent
            // layer.
            put(plane_b, {b});
            put(plane_a, {a});
            put_sprite(0, {.x = 0, .y = 0, .tile = tile});
            EXPECT_EQ(pixel(0, 0), shown) << std::hex << b << " " << a << " " << tile;
        }
    }
};

TEST_F(merging, only_an_opaque_pixel_with_priority_comes_forward) {
    set_register(7, 0x15);  // does not choose the backdrop
    // Palette and priority bits do not make colour 0 visible. In the next case plane B's 32 + 1 =
    // 33 shows through a transparent plane A with priority.
    expect({{palette_1, palette_2 | high, palette_3, 0},
            {1 | palette_2, high, 0, 33},
            {1, 2, 0, 2},
            {1 | high, 2, 0, 1},
            {1 | high, 2 | high, 0, 2},
            {high, 2, 0, 2},
            {1, 2, 3, 67},
            {1, 2 | high, 3, 2},
            {1 | high, 2, 3, 1},
            {high, high, 3, 67},
            {1 | high, 2 | high, 3 | high, 67},
            {1, 2, 14 | palette_3, 126},
            {1, 2, 15 | palette_3, 127}});
}

TEST_F(merging, two_sprite_colours_shadow_and_highlight_the_planes) {
    constexpr int shadow = 15 | palette_3, highlight = 14 | palette_3;
    set_register(12, 0x08);
    expect({{0, 5, shadow, 133},
            {0, 5, highlight, 197},
            {0, 0, shadow, 128},
            {0, 0, highlight, 192},
            {0, 5 | high, shadow, 5},
            {0, 5 | high | palette_1, highlight | high, 213},
            {0, 5, 0, 5},
            {0, 5, 13 | palette_3, 125},
            {0, 5, 15 | palette_2, 111},
            {0, 15 | palette_3, 0, 63}});
}

// ---- Output

TEST_F(renderer, a_disabled_display_shows_the_backdrop_and_forgets_no_write) {
    // Written before a line that does not draw the tile, yet it has to show once the display is
    // on.
    fill_tile(0, 7);
    set_register(1, 0x04);
    EXPECT_THAT(pixels(0, 0, 256), Each(0));
    set_register(1, 0x44);
    EXPECT_THAT(pixels(0, 0, 256), Each(7));
}

TEST_F(renderer, at_16_bits_just_the_active_pixels_pass_through_the_colour_table) {
    for (int index = 0; index < 256; index++) color16_table[index] = 0x1200 + index;
    set_depth(16);
    // Only two of its eight pixels fit in the 256 active ones. They have indexes 65 and 66, so the
    // table gives 0x1241 and 0x1242.
    put_sprite(0, {.x = 254, .y = 3, .tile = ramp});
    std::vector<uint8_t> expected = surface;
    for (int x = 0; x < 256; x++)
        store<uint16_t>(&expected[3 * 1024 + 64 + 2 * x], x < 254 ? 0x1200 : 0x1241 + x - 254);
    render_line(3);
    // Compares the whole surface, so a write to the margins or to another line fails too.
    EXPECT_TRUE(surface == expected);
}

TEST_F(renderer, other_depths_draw_nothing) {
    for (const int depth : {15, 24, 32}) {
        set_depth(depth);
        render_line(3);
        EXPECT_EQ(std::ranges::count(surface, untouched), std::ssize(surface)) << depth << " bits";
    }
}

}  // namespace
}  // namespace tavok
