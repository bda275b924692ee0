/*
 * Mixes voices built by hand into plain buffers and checks the sums, the rate conversion and the
 * end of a wave. No device or clock is involved: mix_voice gets a voice, an output rate and the
 * frames to add to, and leaves the new position in the voice.
 */
#include "platform/voice.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace tavok {
namespace {

voice playing(std::vector<int16_t> samples, bool loops, int frequency) {
    // Has to be read before the samples are moved into the wave. A loop end of 0 means no loop.
    const size_t loop_end = loops ? samples.size() : 0;
    return {.playing = true,
            .wave = std::make_shared<voice_wave>(voice_wave{std::move(samples), 0, loop_end}),
            .frequency = frequency,
            .pan = 0};
}

TEST(mix_voice, adds_to_each_side_by_volume_and_pan) {
    const struct {
        int volume, pan;
        float left, right;
    } cases[] = {{64, 0, 1020, 0}, {64, 255, 0, 1020}, {32, 128, 254, 256}, {0, 128, 0, 0}};
    // Volume 64 is full and pan runs from 0, left, to 255, right. So 1020 at volume 32 is 510, of
    // which 510 * 127 / 255 = 254 goes left and 256 right. The 5 already in the frame must remain.
    for (const auto& [volume, pan, left, right] : cases) {
        voice source = playing({1020}, true, 8000);
        source.volume = volume;
        source.pan = pan;
        mixed_frame frame{5, 5};
        mix_voice(source, 8000, {&frame, 1});
        EXPECT_NEAR(frame.left, 5 + left, 0.01);
        EXPECT_NEAR(frame.right, 5 + right, 0.01);
    }
}

TEST(mix_voice, converts_the_rate_smoothly_across_the_loop_s_end) {
    const auto sine = [](double sample) { return 10000 * std::sin(2 * std::numbers::pi * sample / 20); };
    std::vector<int16_t> period;
    for (int n = 0; n < 20; n++) period.push_back(std::lround(sine(n)));

    for (const int frequency : {44100, 44123, 8000, 90000}) {
        voice source = playing(period, true, frequency);
        std::vector<mixed_frame> mix(2000);
        mix_voice(source, 44100, mix);
        // Output starts one sample into the wave, hence the 1. At 90000 Hz the 2000 frames pass
        // the end of the 20 samples about 200 times, where a bad join would miss the sine by more
        // than 10.
        for (int n = 0; n < 2000; n++) ASSERT_NEAR(mix[n].left, sine(1 + n * frequency / 44100.0), 10) << frequency;
    }
}

TEST(mix_voice, stops_at_the_end_of_a_wave_that_does_not_loop) {
    voice source = playing({7, 7, 7}, false, 8000);
    std::vector<mixed_frame> mix(8);
    mix_voice(source, 8000, mix);
    EXPECT_FALSE(source.playing);
    // Eight frames were asked for, but the position stops at the wave's length instead of running
    // on to 8.
    EXPECT_EQ(source.position, 3);
    EXPECT_EQ(mix[3].left, 0);
}

}  // namespace
}  // namespace tavok
