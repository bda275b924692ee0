// Every way in which the program ends before it plays.
#include <pty.h>
#include <unistd.h>

#include <csignal>

#include "e2e/program.h"

namespace tavok {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the program without a display unless a test makes one, so that whatever gets past the
// options and the loading still ends with an error.
struct console : program {
    // Waits for the program to end before it reads the output, so the text is complete. A wrong
    // exit status is noted with EXPECT, and the output is still returned for the caller to
    // compare.
    std::string failing_output(const arguments& given, const std::string& input = "") {
        start(given, input);
        EXPECT_EQ(tavok->exit_status(), 1) << tavok->errors();
        return tavok->output();
    }
};

// Counts newline characters, so text after the last newline is not counted as a line.
MATCHER_P(has_lines, count, "") { return std::ranges::count(arg, '\n') == count; }

TEST_F(console, prints_the_usage_without_a_name) {
    for (const arguments& given : {arguments{}, arguments{"-info"}})
        EXPECT_THAT(failing_output(given),
                    AllOf(StartsWith("tavok - Sega System C2 Arcade Game Emulator\nVersion 0.2, build date: "),
                          HasSubstr("\nUsage: tavok <gamename> [-options]\n\nType 'tavok -help' "), has_lines(7)));
}

TEST_F(console, prints_the_listings) {
    EXPECT_THAT(failing_output({"-HELP"}),
                AllOf(StartsWith(" -vdriver <s>        \t select video driver\n"),
                      HasSubstr("\n -scanlines <on|off> \t enable scanlines effect\n"), has_lines(19)));
    EXPECT_THAT(failing_output({"-List"}),
                AllOf(StartsWith("bloxeedc    \t  `Bloxeed'\n"),
                      EndsWith("zunkyou    \t  `Zunzunkyou No Yabou (Japan)'\n"), has_lines(17)));
    EXPECT_EQ(failing_output({"-info", "COLUMNS"}),
              " `Columns (Japan)' requires the following files:\n"
              "\tepr13112.32 \t131072 bytes\n"
              "\tepr13111.31 \t131072 bytes\n");
    EXPECT_EQ(failing_output({"-info", "pong"}), "");
}

TEST_F(console, names_what_it_cannot_load_however_odd_the_name) {
    // The name holds printf conversions and is longer than a usual fixed buffer: it must come back
    // unchanged and uncut.
    const std::string odd = "%n%s" + std::string(5000, 'x');
    EXPECT_EQ(failing_output({odd}), "Error loading `" + odd + "'\n");
    EXPECT_THAT(failing_output({"Columns", "-romdir", odd}),
                EndsWith("Error loading file`" + odd + "/columns/epr13112.32'\nError loading `Columns'\n"));
}

TEST_F(console, reports_a_missing_display) {
    EXPECT_THAT(failing_output({"borench"}), HasSubstr("Error setting graphics mode (320x240 8bpp).\nAllegro says: `"));
}

TEST_F(console, reports_a_mode_that_cannot_be_had) {
    // With a display there, it is the mode itself that fails. Scanlines double the height, so the
    // default 240 is reported as 480 in the last case.
    const x_server display(320, 240);
    const std::pair<arguments, std::string> cases[] = {
        {{"borench", "-res", "-320", "240"}, "-320x240 8bpp"},
        {{"borench", "-res", "70000", "70000"}, "70000x70000 8bpp"},
        {{"borench", "-res", "320", "99999999999", "-scanlines", "on"}, "320x2147483646 8bpp"},
        {{"borench", "-depth", "7", "-scanlines", "on"}, "320x480 7bpp"},
    };
    for (const auto& [given, mode] : cases)
        EXPECT_THAT(failing_output(given), HasSubstr("Error setting graphics mode (" + mode + ").\n"));
}

TEST_F(console, audio_device_0_ends_the_program_but_the_end_of_input_does_not) {
    // The answer 0 ends the program with status 0. The second run gets no input at all, goes on
    // past the menu and fails only for want of a display.
    start({"borench", "-sound", "on"}, "0\n");
    EXPECT_EQ(tavok->exit_status(), 0);
    EXPECT_THAT(tavok->output(), AllOf(HasSubstr("\n SELECT YOUR AUDIO DEVICE :\n"),
                                       HasSubstr("\n   0. Silence\n   1. ALSA default\n")));
    EXPECT_THAT(failing_output({"borench", "-sound", "on"}), HasSubstr("Error setting graphics mode"));
}

TEST_F(console, a_signal_at_the_device_menu_leaves_the_terminal_as_it_was) {
    int keyboard = 0, terminal = 0;
    ASSERT_EQ(openpty(&keyboard, &terminal, nullptr, nullptr, nullptr), 0);
    const auto local_modes = [&] {
        termios mode{};
        tcgetattr(terminal, &mode);
        return mode.c_lflag;
    };
    // Taken before the first run, so that all three rounds are compared with the untouched
    // terminal.
    const tcflag_t before = local_modes();

    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        // An ignored signal stays ignored across exec, and the menu would then never end.
        std::signal(number, SIG_DFL);  // the tests may themselves be running under nohup
        // The shell only connects the terminal to standard input. Its exec puts the program in its
        // own process, so the signal below reaches the program and not a waiting shell.
        process menu({"sh", "-c", R"(exec "$0" borench -sound on <"$1")", TAVOK_PROGRAM, ttyname(terminal)});
        // Echo going off shows that the menu has changed the terminal. A signal sent sooner could
        // end the program with nothing to restore.
        ASSERT_TRUE(eventually([&] { return !(local_modes() & ECHO); })) << menu.errors();
        menu.signal(number);
        // This is 143 for SIGTERM, 129 for SIGHUP and 130 for SIGINT.
        EXPECT_EQ(menu.exit_status(), 128 + number);
        // Fatal, because with echo left off the wait in the next round would succeed at once.
        ASSERT_EQ(local_modes(), before) << number;
    }
    close(terminal);
    close(keyboard);
}

}  // namespace
}  // namespace tavok
