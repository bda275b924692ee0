/*
 * Runs the program: it prints a listing if the command line asks for one, and otherwise loads a
 * game and emulates it frame by frame until quit_flag is set. board_start reads current_game, so
 * the game is loaded before the board starts.
 */
#include <cstdio>
#include <cstdlib>
#include <span>

#include "board/board.h"
#include "common/names.h"
#include "front/counters.h"
#include "front/games.h"
#include "front/loader.h"
#include "front/options.h"
#include "host/colors.h"
#include "host/display.h"
#include "host/host.h"
#include "host/input.h"
#include "host/text.h"
#include "host/update_sound.h"

namespace tavok {
namespace {

using command_line = std::span<const char* const>;

void print_usage() {
    std::printf(
        "tavok - Sega System C2 Arcade Game Emulator\n"
        "Version 0.2, build date: %s, %s\n"
        "Usage: tavok <gamename> [-options]\n\n"
        "Type 'tavok -help' for a summary of the available options\n"
        "Type 'tavok -list' for a list of game drivers.\n"
        "Type 'tavok -info <gamename>' for a list of files needed by game drivers.\n",
        __DATE__, __TIME__);
}

// False if the command line asks for no listing, and so names a game.
bool print_listing(command_line arguments) {
    // This test comes first because it also catches "-info" without a game, so arguments[2] exists
    // further down.
    if (arguments.size() < 2 || (arguments.size() == 2 && same_name(arguments[1], "-info"))) print_usage();
    else if (same_name(arguments[1], "-help")) print_help();
    else if (same_name(arguments[1], "-list")) print_game_list();
    else if (same_name(arguments[1], "-info")) print_game_info(arguments[2]);
    else return false;
    return true;
}

void run_frame() {
    frame_count++;
    poll_input();
    // With a frame_skip of 3, the frames counted 3, 6 and 9 are shown, while those between still
    // run the board and the sound. It is a divisor, so it must not be 0.
    const bool skip_frame = frame_count % frame_skip != 0;
    if (!skip_frame) update_color16_table();
    board_run_frame(skip_frame);
    update_sound();
    if (skip_frame) return;

    if (fps_on) draw_text_outlined(2, 2, "%d", fps.load());
    if (message_timer != 0) draw_text_outlined(4, 212, "%s", message_text.data());
    update_screen();
}

int play(command_line arguments) {
    load_config("tavok.cfg", arguments);
    if (!load_game(arguments[1])) {
        std::printf("Error loading `%s'\n", arguments[1]);
        return EXIT_FAILURE;
    }
    host_init();
    // If the board does not start, the loop is passed over, but the shutdown below still runs.
    const bool started = board_start(sample_rate, current_game->palette);
    while (started && !quit_flag) run_frame();

    unload_game();
    board_shutdown();
    host_shutdown();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tavok

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows at once, and in order with errors, in a pipe too
    const tavok::command_line arguments(argv, argc);
    // A listing also ends with EXIT_FAILURE, so only a game that started gives success.
    return tavok::print_listing(arguments) ? EXIT_FAILURE : tavok::play(arguments);
}
