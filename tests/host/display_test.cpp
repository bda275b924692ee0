/*
 * Opens the real display on an X server of the test's own, fills the board's picture with one ink,
 * and measures where that ink ends up on the screen, in a snapshot or around text. Most checks go
 * through extent_of, which reduces a bitmap to the bounds and number of the pixels of one colour.
 * The options, the palette mode and the VDP registers are globals that outlive a test, so the
 * fixture's open and show_picture set the ones they depend on. The blur is tested on plain memory,
 * without a display.
 */
#include "host/display.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "board/palette.h"
#include "common/bytes.h"
#include "front/loader.h"
#include "front/options.h"
#include "host/bitmap.h"
#include "host/blur.h"
#include "host/colors.h"
#include "host/snapshot.h"
#include "host/text.h"
#include "support/files.h"
#include "support/x_server.h"
#include "vdp/render.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

using testing::ElementsAre;

// Of the pixels of one colour: left, top, right, bottom, and how many there are.
std::array<int, 5> extent_of(BITMAP* bitmap, int pixel) {
    // With no such pixel the result is {w, h, -1, -1, 0}. Comparing the count with the area of the
    // bounds shows whether there are holes.
    int left = bitmap->w, top = bitmap->h, right = -1, bottom = -1, count = 0;
    for (int y = 0; y < bitmap->h; y++)
        for (int x = 0; x < bitmap->w; x++) {
            if (getpixel(bitmap, x, y) != pixel) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = y, count++;
        }
    return {left, top, right, bottom, count};
}

struct display : testing::Test {
    static constexpr int ink = 5;

    scratch_directory scratch;
    x_server server{640, 480};

    // The display has to go while Allegro is still installed. The server and the scratch directory
    // are members, so they last until after this.
    void TearDown() override {
        close_display();
        allegro_exit();
    }

    static void open(const std::vector<const char*>& options) {
        load_config(nullptr, options);
        // The palette test leaves this on, and the other tests expect the fixed colours.
        palette_dynamic = false;
        ASSERT_TRUE(open_display()) << allegro_error;
    }

    // The margins get the ink too, as they do from the renderer.
    static void show_picture(int width, int height) {
        // Bit 0 of the first value selects 320 pixels instead of 256, and bit 3 of the second 240
        // lines instead of 224.
        vdp_register_write(width == 320 ? 0x8C01 : 0x8C00);
        vdp_register_write(height == 240 ? 0x814C : 0x8144);
        rectfill(screen_buffer, 0, 0, line_width - 1, rendered_lines - 1, ink);
        update_screen();
    }
};

TEST_F(display, centres_the_picture_and_clears_what_a_larger_one_left) {
    open({});
    show_picture(320, 224);
    // The screen has 240 rows, so (240 - 224) / 2 = 8 stay free above. The narrower picture below
    // starts at (320 - 256) / 2 = 32.
    EXPECT_THAT(extent_of(screen, ink), ElementsAre(0, 8, 319, 231, 320 * 224));
    show_picture(256, 224);
    EXPECT_THAT(extent_of(screen, ink), ElementsAre(32, 8, 287, 231, 256 * 224));
    EXPECT_EQ(getpixel(screen, 0, 100), 255);
}

TEST_F(display, scanlines_double_the_height_and_leave_every_other_row) {
    open({"-scanlines", "on"});
    show_picture(320, 224);
    // Rows 16, 18 and so on to 16 + 2 * 223 = 462 hold the ink, so the count is that of the
    // unscaled picture.
    EXPECT_THAT(extent_of(screen, ink), ElementsAre(0, 16, 319, 462, 320 * 224));
}

TEST_F(display, scaling_fills_the_screen_with_a_blank_band_for_the_lines_after_224) {
    open({"-scale", "on", "-res", "640", "480"});
    show_picture(256, 224);
    EXPECT_THAT(extent_of(screen, ink), ElementsAre(0, 0, 639, 479, 640 * 480));
    show_picture(320, 240);
    // 240 lines on 480 rows are two rows each, so the 16 lines from 224 on cover rows 448 to 479.
    EXPECT_THAT(extent_of(screen, outline_color), ElementsAre(0, 448, 639, 479, 640 * 32));
}

TEST_F(display, snapshots_use_up_a_number_even_when_they_fail) {
    // The percent sign would show up if the folder's name were ever used as a format string.
    open({"-snapdir", "%s#"});
    current_game = find_game("columns");
    show_picture(256, 240);
    // Fails because the folder does not exist yet, and uses up number 0; the next snapshot is
    // therefore columns-1.
    EXPECT_FALSE(save_snapshot());
    std::filesystem::create_directory("%s#");
    ASSERT_TRUE(save_snapshot());

    // Allegro takes a # in the name of a file to be read as the mark of an object in a datafile,
    // so the picture gets a plain name first.
    std::filesystem::rename("%s#/columns-1.pcx", "saved.pcx");
    PALETTE colors;
    const owned_bitmap saved(load_pcx("saved.pcx", colors));
    ASSERT_TRUE(saved);
    EXPECT_THAT(extent_of(saved.get(), ink), ElementsAre(0, 0, 255, 223, 256 * 224));
    EXPECT_THAT(extent_of(saved.get(), outline_color), ElementsAre(0, 224, 255, 239, 256 * 16));
    // PCX palettes load on Allegro's scale of 0 to 63, where 42 equals 170 of 255.
    EXPECT_THAT((std::array{colors[ink].r, colors[ink].g, colors[ink].b}), ElementsAre(42, 0, 42));
}

TEST_F(display, the_palette_follows_the_board_only_when_dynamic_and_never_in_the_text_colours) {
    open({"-depth", "16"});
    const auto entries = [] { return std::array{color16_table[1], color16_table[254], color16_table[255]}; };
    // Every entry of the board's palette becomes full red. In 16-bit colour red has five bits, so
    // 251 and 255 give the same pixel.
    for (size_t at = 0; at < palette_ram.size(); at += 2) store<uint16_t>(&palette_ram[at], 0x100F);

    update_color16_table();
    EXPECT_THAT(entries(), ElementsAre(makecol(0, 0, 170), 0xFFFF, 0));
    palette_dynamic = true;
    update_color16_table();
    EXPECT_THAT(entries(), ElementsAre(makecol(251, 0, 0), 0xFFFF, 0));
    load_fixed_palette();
    EXPECT_EQ(color16_table[64 + 1], makecol(0, 0, 170));
}

TEST_F(display, text_has_an_outline_one_pixel_wide) {
    open({});
    install_font();
    rectfill(screen_buffer, 0, 0, line_width - 1, 239, ink);
    draw_text_outlined(4, 100, "%s", " -");
    remove_font();
    const owned_bitmap picture(create_sub_bitmap(screen_buffer, left_margin, 0, 320, 224));
    // The space moves the dash 8 pixels right, from 4 to 12. Its outline spans 8 by 3 pixels, less
    // the 6 of the dash and the 4 corners, which makes 14.
    EXPECT_THAT(extent_of(picture.get(), text_color), ElementsAre(12, 103, 17, 103, 6));
    EXPECT_THAT(extent_of(picture.get(), outline_color), ElementsAre(11, 102, 18, 104, 14));
}

TEST(blur_rgb565, averages_with_the_left_neighbour_and_starts_each_row_from_black) {
    std::array<uint16_t, 8> pixels{0xFFFF, 0xFFFF, 0x0000, 0x1234, 0xF800, 0x07E0, 0x001F, 0x1234};
    // Each channel is averaged by itself, with the neighbour's value from before the blur: 0x07E0
    // after 0xF800 gives 0x7BE0. The fourth pixel of each row lies beyond the width of 3 and must
    // stay 0x1234.
    blur_rgb565(reinterpret_cast<uint8_t*>(pixels.data()), 3, 2, 2);
    EXPECT_THAT(pixels, ElementsAre(0x7BEF, 0xFFFF, 0x7BEF, 0x1234, 0x7800, 0x7BE0, 0x03EF, 0x1234));
}

}  // namespace
}  // namespace tavok
