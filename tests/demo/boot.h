// Starts the board on the demo, for the tests and the benchmark. TAVOK_DEMO_ROMS is the folder that holds its ROM set.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"
#include "board/io.h"
#include "front/loader.h"
#include "front/options.h"
#include "sound/sound.h"
#include "vdp/render.h"

namespace tavok::demo {

// What the board draws on: colour indices, each line with its margins.
using screen_buffer = std::array<std::array<uint8_t, line_width>, rendered_lines>;
inline screen_buffer screen;

// Powers the board up with nothing held and every switch off. The caller ends with board_shutdown.
inline bool boot() {
    input_p1 = input_p2 = input_system = 0;
    channel_mask = all_channels;
    render_target = {screen[0].data(), line_width, rendered_lines, 8, line_width};
    rom_dir = zip_dir = dip_dir = TAVOK_DEMO_ROMS;
    return load_game("borench") && board_start(44100, current_game->palette);
}

// All that the machine does in a sixtieth of a second.
inline void run_frames(int count, bool skip = false) {
    for (int n = 0; n < count; n++) {
        board_run_frame(skip);
        render_sound_frame();
    }
}

}  // namespace tavok::demo
