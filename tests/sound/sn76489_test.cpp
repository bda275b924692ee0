/*
 * Writes register bytes to SN76489 number 0 and compares the rendered samples with exact levels.
 * The clock makes one count of a period last one sample, so that bits can turn a stretch of output
 * into a string of highs and lows. The chip keeps its latch, its periods and its place in the wave
 * between calls, so the order of writes and renders within a test matters, and start sets the chip
 * up anew.
 */
#include "sound/sn76489.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int full = 10922;

// At this clock one count of a period lasts one sample. Every channel first changes after one count.
constexpr int rate = 44100, unit_clock = 16 * rate;

struct sn76489 : testing::Test {
    void SetUp() override { start(); }

    static void start(int chip_clock = unit_clock, int volume = 255) { sn76489_init(0, chip_clock, volume, rate); }

    static void write(std::initializer_list<int> bytes) {
        for (const int byte : bytes) sn76489_write(0, byte);
    }

    static std::vector<int16_t> render(int n) {
        std::vector<int16_t> samples(n);
        sn76489_update(0, samples.data(), n);
        return samples;
    }

    // The output after each of the next n changes, which must come `period` samples apart.
    static std::string bits(int n, int period) {
        // Takes up the one count before the first change, so that the stretches below begin on a
        // change.
        render(1);
        std::string levels;
        while (n-- > 0) {
            const auto held = render(period);
            // A stretch of mixed levels gives '?', which makes a change that comes early or late a
            // mismatch.
            levels += std::ranges::count(held, full) == period ? '1'
                      : std::ranges::count(held, 0) == period  ? '0'
                                                               : '?';
        }
        return levels;
    }
};

TEST_F(sn76489, each_tone_is_a_square_wave_of_its_ten_bit_period) {
    for (const int channel : {0x00, 0x20, 0x40}) {
        start();
        // The latch byte gives the low four bits and the data byte the six above them: 0x21 << 4 |
        // 3 is 0x213.
        write({0x83 | channel, 0x61, 0x90 | channel});
        EXPECT_EQ(bits(4, 0x213), "1010");
    }
}

TEST_F(sn76489, a_latch_byte_keeps_the_high_bits_and_a_period_of_zero_is_one) {
    // The data byte makes the period 0x10, and the second latch byte changes just its low bits, to
    // 0x12.
    write({0x80, 0x01, 0x82, 0x90});
    EXPECT_EQ(bits(4, 0x12), "1010");
    start();
    write({0x80, 0x00, 0x90});
    EXPECT_EQ(bits(4, 1), "1010");
}

TEST_F(sn76489, attenuation_falls_by_two_decibels_a_step_and_ignores_data_bytes) {
    write({0x8F, 0x3F, 0x90});
    render(1);
    std::vector<int> levels;
    for (int attenuation = 0; attenuation < 16; attenuation++) {
        write({0x90 | attenuation, 0x05});
        levels.push_back(render(1)[0]);
    }
    EXPECT_THAT(levels,
                ElementsAre(10922, 8675, 6891, 5473, 4348, 3453, 2743, 2179, 1731, 1374, 1092, 867, 689, 547, 434, 0));
}

TEST_F(sn76489, a_sample_is_the_mean_of_the_wave_over_its_time) {
    start(4 * unit_clock);
    // At four counts a sample, the wave is low for 1 count, high for 6, then low: 3, 3 and 0 high
    // counts.
    write({0x86, 0x90});
    EXPECT_THAT(render(3), ElementsAre(full * 3 / 4, full * 3 / 4, 0));
    start(4 * unit_clock);
    write({0x90});
    EXPECT_THAT(render(3), Each(full / 2));
}

TEST_F(sn76489, channels_add_up_to_a_limit) {
    write({0x88, 0x90, 0xA8, 0xB0, 0xC8, 0xD0});
    EXPECT_THAT(render(2), ElementsAre(0, 32766));
    write({0xE0, 0xF0});
    EXPECT_THAT(render(1), ElementsAre(32767));
}

TEST_F(sn76489, a_silent_channel_stands_still) {
    write({0x84});
    EXPECT_THAT(render(6), Each(0));
    // A wave that had run on would now be past its second change, and the stretches would be
    // mixed.
    write({0x90});
    EXPECT_EQ(bits(2, 4), "10");
}

TEST_F(sn76489, noise_is_periodic_or_white_at_one_of_three_rates) {
    const std::string periodic = "010110011110001010110011110001", white = "010110011110101110010110101101";
    for (int control = 0; control < 7; control++) {
        if (control == 3) continue;
        start();
        write({0xE0 | control, 0xF0});
        EXPECT_EQ(bits(30, 32 << control % 4), control & 4 ? white : periodic) << "control " << control;
    }
}

TEST_F(sn76489, noise_can_follow_the_third_tone_and_restarts_with_each_control_write) {
    // The third tone has a period of 5, and the noise changes at twice that.
    write({0xE3, 0xF0, 0xC5});
    EXPECT_EQ(bits(6, 10), "010110");
    render(9);  // to one sample before the next change
    write({0xE3});
    EXPECT_EQ(bits(6, 10), "010110");
}

TEST_F(sn76489, a_new_clock_or_gain_applies_from_the_next_write) {
    write({0x84, 0x90});
    sn76489_set_clock(0, unit_clock / 2);
    sn76489_set_gain(0, 0x100 | 15);  // 3 dB
    EXPECT_EQ(bits(2, 4), "10");
    write({0x84, 0x91});
    // The half-wave already begun keeps its 4 samples: three here and the one that bits skips.
    render(3);
    EXPECT_EQ(bits(2, 8), "01");  // held at the limit
    write({0x92});
    EXPECT_NEAR(std::ranges::max(render(16)), 9734, 1);
}

TEST_F(sn76489, the_second_byte_of_the_volume_is_a_gain) {
    start(unit_clock, 10 << 8);  // 2 dB
    // Three steps down and 2 dB up leave 4 dB, the level of two steps.
    write({0x93});
    EXPECT_NEAR(render(2)[1], 6891, 1);
}

}  // namespace
}  // namespace tavok
