/*
 * Gives load_config command lines and a tavok.cfg in a scratch directory, and reads the global
 * variables that it sets. A load starts again from the defaults, applies the file, settles options
 * that exclude each other, then applies the command line and settles them again. That restart lets
 * a test load several times in a row. Where no file was made, the command line alone decides.
 */
#include "front/options.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <climits>

#include "support/files.h"

namespace tavok {
namespace {

struct options : testing::Test {
    scratch_directory scratch;

    static void load(const std::vector<const char*>& command_line) { load_config("tavok.cfg", command_line); }
};

TEST_F(options, each_sets_its_own_variable) {
    load({"-VDriver", "VESA2L",   "-res", "640",      "480",   "-depth",   "16",         "-skip",
          "3",        "-sndcard", "2",    "-sndrate", "22050", "-joy",     "sidewinder", "-dipdir",
          "d",        "-zipdir",  "z",    "-romdir",  "r",     "-snapdir", "s"});
    EXPECT_THAT((std::array{video_driver, joystick_type}), testing::ElementsAre(0x5642324C, 0x53572020));
    EXPECT_THAT((std::array{screen_width, screen_height, color_depth, frame_skip, sound_card, sample_rate}),
                testing::ElementsAre(640, 480, 16, 3, 2, 22050));
    // Four different letters in a fixed order show that no directory has taken another's value.
    EXPECT_EQ(dip_dir + zip_dir + rom_dir + snap_dir, "dzrs");

    const std::map<const char*, const bool*> switches{{"-blur", &blur_on},         {"-scanlines", &scanlines_on},
                                                      {"-scale", &scale_on},       {"-vsync", &vsync_on},
                                                      {"-throttle", &throttle_on}, {"-fps", &fps_on},
                                                      {"-sound", &sound_on},       {"-swap", &swap_channels}};
    for (const auto& [given, expected] : switches) {
        // The depth is given because blur is turned off in 8 bits.
        load({"-depth", "16", given, "on"});
        for (const auto& [name, variable] : switches) EXPECT_EQ(*variable, variable == expected) << given << name;
    }
}

TEST_F(options, only_off_and_no_switch_off) {
    for (const auto& [value, on] : {std::pair{"off", false}, {"NO", false}, {"0", true}, {"", true}, {"offf", true}}) {
        // Sound is turned on first, so that a value which turns it off has something to change.
        load({"-sound", "on", "-sound", value});
        EXPECT_EQ(sound_on, on) << value;
    }
}

TEST_F(options, numbers_are_their_leading_digits_and_saturate) {
    // A leading 0 does not mean octal. 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits
    // but has to stop at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {" +12x", 12}, {"-3", -3}, {"010", 10}, {"x1", 0}, {"4294967297", INT_MAX}, {"-99999999999999999999", INT_MIN}};
    for (const auto& [value, number] : cases) {
        load({"-sndrate", value, "-skip", value});
        EXPECT_EQ(sample_rate, number);
        // A skip of 0 becomes 1, while negative numbers are kept.
        EXPECT_EQ(frame_skip, number == 0 ? 1 : number);
    }
}

TEST_F(options, unknown_names_and_missing_values_change_nothing) {
    // The unknown driver leaves the earlier one in force, and -res needs both numbers, so 640
    // alone leaves the width at 320.
    load({"-vdriver", "safe", "-vdriver", "cga", "-volume", "3", "-res", "640"});
    EXPECT_EQ(video_driver, video_safe);
    EXPECT_EQ(screen_width, 320);
    load({"-romdir"});
    EXPECT_EQ(rom_dir, "./roms");
}

TEST_F(options, a_value_that_is_an_option_acts_as_both) {
    // The word -sound becomes the directory and is then read again as an option, with yes as its
    // value.
    load({"-dipdir", "-sound", "yes"});
    EXPECT_EQ(dip_dir, "-sound");
    EXPECT_TRUE(sound_on);
}

TEST_F(options, the_command_line_wins_over_a_file_of_any_length) {
    const std::string long_name(5000, 'd');
    std::string file;
    // Tabs and line ends with a carriage return separate words just as spaces do.
    for (int n = 0; n < 100; n++) file += "-fps\ton\r\n";
    make_file("tavok.cfg", file + "-snapdir " + long_name + " -sound on");
    load({"-fps", "off"});
    EXPECT_FALSE(fps_on);
    EXPECT_TRUE(sound_on);
    EXPECT_EQ(snap_dir, long_name);
}

TEST_F(options, conflicts_are_settled_after_the_file_and_again_after_the_command_line) {
    load({"-scanlines", "on", "-scale", "on", "-blur", "on"});
    EXPECT_FALSE(scale_on || blur_on);
    make_file("tavok.cfg", "-scale on -scanlines on -blur on");
    // Scale lost to scanlines once the file was read, so turning scanlines off here does not bring
    // it back. Nor does 16-bit depth bring back blur.
    load({"-scanlines", "off", "-depth", "16"});
    EXPECT_FALSE(scale_on || blur_on);
}

TEST_F(options, a_pipe_in_place_of_the_file_is_not_waited_for) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, which nobody
    // does here.
    ASSERT_EQ(mkfifo("tavok.cfg", 0600), 0);
    load({"-fps", "on"});
    EXPECT_TRUE(fps_on);
}

}  // namespace
}  // namespace tavok
