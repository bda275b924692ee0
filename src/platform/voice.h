// One voice of the sound kit's mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/sound_kit.h"

namespace tavok {

struct voice_wave {
    std::vector<int16_t> samples;
    size_t loop_start = 0, loop_end = 0;  // equal if the wave does not loop

    size_t loop_length() const { return loop_end - loop_start; }
};

struct voice {
    bool taken = false, playing = false;
    std::shared_ptr<const voice_wave> wave;
    double position = 0;  // in samples
    int frequency = 0;
    int volume = full_voice_volume;
    int pan = pan_centre;
};

struct mixed_frame {
    float left, right;
};

// Adds a playing voice to the mix, and moves it on.
void mix_voice(voice& source, int output_rate, std::span<mixed_frame> mix);

}  // namespace tavok
