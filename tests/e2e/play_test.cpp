// The demo in a window, played with the keyboard.
#include <algorithm>
#include <csignal>

#include "demo/landmarks.h"
#include "e2e/program.h"

namespace tavok {
namespace {

using namespace demo;
namespace fs = std::filesystem;

// Keys that X has no single name for
constexpr const char *keypad_1 = "87", *alt_gr = "108";

// Within what a 16-bit pixel loses.
bool is_color(uint32_t pixel, color wanted) {
    // Scales a component to 0 to 255 and allows 8 either way: 62 becomes 62 * 255 / 63 = 250, so
    // 242 to 255 will pass.
    const auto near = [](int shown, int component) { return std::abs(shown - component * 255 / 63) <= 8; };
    return near(pixel >> 16, wanted.red) && near(pixel >> 8 & 0xFF, wanted.green) && near(pixel & 0xFF, wanted.blue);
}

// The base class is constructed first, so DISPLAY is already unset when the X server is made.
struct play : program {
    // The 224 lines of the picture are centred in 240, which leaves (240 - 224) / 2 = 8 above it.
    static constexpr int top = 8;  // of the picture on the screen
    static constexpr uint32_t white = 0xFFFFFF;

    x_server display{320, 240};

    bool shows(point where, color wanted) const { return is_color(display.look().at(where.x, top + where.y), wanted); }

    // The condition is called after this function has returned, so it holds copies of the group
    // and the bit. It takes a new screenshot at each call.
    std::function<bool()> lights(lamps group, int bit) const {
        return [=, this] { return shows(lamp(group, bit), lamp_on); };
    }

    // Looks at one cell of 8 x 8 pixels and takes more than 10 white ones for a character. All 64
    // come from one screenshot, so a frame change cannot mix two pictures.
    bool shows_text(point where) const {
        const screenshot shot = display.look();
        int pixels = 0;
        for (int n = 0; n < 64; n++) pixels += shot.at(where.x + n % 8, top + where.y + n / 8) == white;
        return pixels > 10;
    }

    // Returns once the craft is at its starting place, so keys sent afterwards reach a running
    // game. The ASSERT leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void start_demo(arguments options = {}) {
        options.insert(options.begin(), {"borench", "-throttle", "on"});
        start(options);
        ASSERT_TRUE(eventually([&] { return shows(beacon_home, beacon); })) << tavok->output() << tavok->errors();
    }
};

TEST_F(play, the_keys_reach_the_game_and_tab_starts_it_again) {
    ASSERT_NO_FATAL_FAILURE(start_demo());
    // The beacon climbs from 88 to 10, which takes 39 frames at 2 pixels a frame, while its x
    // stays at 105.
    EXPECT_TRUE(hold_until("Up", [&] { return shows({beacon_home.x, beacon_least.y}, beacon); }));
    EXPECT_TRUE(hold_until("s", lights(lamps::player, 5)));
    EXPECT_TRUE(hold_until("3", lights(lamps::system, 2)));
    // The craft was left at the top, so seeing it at home again shows that the game has restarted.
    EXPECT_TRUE(hold_until("Tab", [&] { return shows(beacon_home, beacon); }));
    quit();
    EXPECT_EQ(tavok->errors(), "");
}

TEST_F(play, runs_from_an_archive_in_16_bits_with_the_options_of_the_file) {
    std::map<std::string, std::string> members;
    for (const auto& file : fs::directory_iterator("roms/borench")) members[file.path().filename()] = contents_of(file);
    make_zip("sets/borench.zip", members);
    // With the directory gone, only the archive can supply the files.
    fs::remove_all("roms");
    make_file("tavok.cfg", "-zipdir sets -depth 16 -fps on");

    ASSERT_NO_FATAL_FAILURE(start_demo());
    EXPECT_TRUE(eventually([&] { return shows_text({2, 2}); }));
    quit("End");
    EXPECT_THAT(tavok->output(), testing::EndsWith("Loading file `ic4.bin' from `sets/borench.zip'\n"));
}

TEST_F(play, a_snapshot_is_saved_and_its_message_comes_and_goes) {
    fs::create_directory("snap");
    ASSERT_NO_FATAL_FAILURE(start_demo());
    EXPECT_TRUE(hold_until("F5", [&] { return shows_text({4, 212}); }));
    // No key is held now, so the message has to run out by itself.
    EXPECT_TRUE(eventually([&] { return !shows_text({4, 212}); }));
    quit();

    // Version 5, packed, 8 bits, from (0, 0) to (319, 223)
    EXPECT_EQ(contents_of("snap/borench-0.pcx").substr(0, 12), std::string("\x0A\5\1\x08\0\0\0\0\x3F\1\xDF\0", 12));
}

TEST_F(play, the_dip_switches_are_kept_from_one_run_to_the_next_even_after_ctrl_c) {
    fs::create_directory("dip");
    ASSERT_NO_FATAL_FAILURE(start_demo());
    EXPECT_TRUE(hold_until(keypad_1, lights(lamps::dip_a, 7)));
    tavok->signal(SIGINT);
    EXPECT_EQ(tavok->exit_status(), 0);
    // Bit 7 of the first byte is cleared, which turns 0xFF into 0x7F. The second byte is
    // untouched.
    EXPECT_EQ(contents_of("dip/borench.dip"), "\x7F\xFF");

    ASSERT_NO_FATAL_FAILURE(start_demo());
    // No key is pressed in this run, so only the saved file can light the lamp.
    EXPECT_TRUE(eventually(lights(lamps::dip_a, 7)));
    quit();
}

TEST_F(play, losing_the_display_saves_the_dip_switches_and_is_reported) {
    fs::create_directory("dip");
    ASSERT_NO_FATAL_FAILURE(start_demo());
    EXPECT_TRUE(hold_until(keypad_1, lights(lamps::dip_a, 7)));
    // Ends the X server under the running program.
    display.signal(SIGTERM);
    EXPECT_EQ(tavok->exit_status(), 1);
    EXPECT_EQ(tavok->errors(), "Lost the connection to the display\n");
    EXPECT_EQ(contents_of("dip/borench.dip"), "\x7F\xFF");
}

TEST_F(play, dip_switches_that_cannot_be_saved_are_reported) {
    ASSERT_NO_FATAL_FAILURE(start_demo());
    EXPECT_TRUE(hold_until(keypad_1, lights(lamps::dip_a, 7)));
    quit();
    EXPECT_EQ(tavok->errors(), "Couldn't save the DIP switches to `./dip/borench.dip'\n");
    // The program does not create the directory to make the saving succeed.
    EXPECT_FALSE(fs::exists("dip"));
}

TEST_F(play, the_rom_dump_is_the_two_chips_interleaved) {
    ASSERT_NO_FATAL_FAILURE(start_demo());
    // Held around the whole wait, since the dump needs both keys down together.
    x_server::hold(alt_gr);
    EXPECT_TRUE(hold_until("r", [] { return fs::exists("borench.rom"); }));
    x_server::release(alt_gr);
    // The file may exist before it is fully written. Waiting for the program to end comes first,
    // so the comparison sees all of it.
    quit();

    const std::string even = contents_of("roms/borench/ic32.bin"), odd = contents_of("roms/borench/ic31.bin");
    std::string expected;
    for (size_t n = 0; n < even.size(); n++) expected += {even[n], odd[n]};
    // Fills the rest of the 2 MiB with zeros, as the dump covers more than the two chips.
    expected.resize(0x200000);
    // EXPECT_EQ would print both strings, megabytes of them, on a failure.
    EXPECT_TRUE(contents_of("borench.rom") == expected);
}

TEST_F(play, empty_rom_files_and_a_useless_sample_rate_still_give_a_run) {
    for (const auto& file : fs::directory_iterator("roms/borench")) fs::resize_file(file, 0);
    // Not start_demo(), which waits for a craft that empty ROMs cannot draw. The frame rate
    // display is the sign of life instead.
    start({"borench", "-fps", "on", "-sndrate", "-5", "-joy", "sidewinder"});
    ASSERT_TRUE(eventually([&] { return shows_text({32 + 2, 2}); })) << tavok->errors();  // in 32-cell mode
    quit();
    EXPECT_THAT(tavok->errors(), testing::HasSubstr("`./roms/borench/ic4.bin' has 0 bytes instead of 131072\n"));
}

}  // namespace
}  // namespace tavok
