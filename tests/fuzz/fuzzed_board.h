// A board for a fuzzer to run, on surfaces of exactly the right size.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "board/board.h"
#include "sound/sound.h"
#include "vdp/render.h"

namespace tavok {

// Starting the board takes too long to do for every input, so after the first it is only reset. The last bytes of the
// input choose the colour depth and the sample rate.
inline void prepare_board(FuzzedDataProvider& input) {
    [[maybe_unused]] static const bool started = board_start(0, std::nullopt);
    static std::vector<uint8_t> narrow(size_t{line_width} * rendered_lines), wide(2 * narrow.size());
    if (input.ConsumeBool()) render_target = {wide.data(), line_width, rendered_lines, 16, 2 * line_width};
    else render_target = {narrow.data(), line_width, rendered_lines, 8, line_width};

    board_sound_shutdown();
    board_sound_init(input.ConsumeIntegralInRange(lowest_sound_rate, highest_sound_rate));
}

}  // namespace tavok
