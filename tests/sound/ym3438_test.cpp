/*
 * Writes registers to the YM3438 and compares its samples with sines, levels and decibels worked
 * out here, or its timer and interrupt callbacks with a list of expected calls. The ym3438 fixture
 * gives every channel a plain tone of 128 samples a turn, and a test changes just the registers it
 * is about before it sets a key and renders. Phase, envelope and LFO run on from one render to the
 * next, so the lengths of earlier renders decide what a later one shows. The level tests speed the
 * tone up to four samples a turn, and the timer tests use a fixture of their own.
 */
#include "sound/ym3438.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sound/fm_registers.h"

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using wave = std::vector<int16_t>;

constexpr int full = 8191;  // the peak of one operator

// At this clock the chip makes one sample of its own for each of ours.
constexpr int rate = 44100, unit_clock = 144 * rate;

// What to add to a register's number for operators 1-4, and for channels 1-6
constexpr std::array operators{0x0, 0x8, 0x4, 0xC};
// The 0x100 makes write_fm use the second pair of ports.
constexpr std::array channels{0, 1, 2, 0x100, 0x101, 0x102};

constexpr int all_keys = 0xF;

int cycles(const wave& samples) {
    int count = 0;
    // Counts rises through zero, so a wave that begins at or above zero is first counted when it
    // comes round again.
    for (size_t i = 1; i < samples.size(); i++) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

int peak(const wave& samples) { return std::ranges::max(samples); }

double sine(double turns) { return std::sin(2 * std::numbers::pi * turns); }

struct ym3438 : testing::Test {
    // The right side of the latest render, overwritten by the next one.
    wave right;

    void SetUp() override { start(); }
    void TearDown() override { ym3438_shutdown(); }

    // Every channel becomes four carriers with an instant attack, at a period of 128 samples.
    static void start(int clock = unit_clock, int sample_rate = rate) {
        // Lets a test call start again, since ym3438_init refuses while a chip is set up.
        ym3438_shutdown();
        ASSERT_EQ(ym3438_init(1, clock, sample_rate, nullptr, nullptr), 0);
        for (const int channel : channels) {
            write_fm(0xB0 + channel, 7);
            // A turn takes 2^20 / (number x 2^(block - 1)) samples at multiple 1: 2^20 / (1024 x
            // 8) is 128.
            set_pitch(0xA0 + channel, 4, 1024);
            for (const int op : operators) {
                write_fm(0x30 + op + channel, 1);
                write_fm(0x50 + op + channel, 31);
            }
        }
    }

    static void set_pitch(int r, int block, int number) {
        // The high byte has to come first: it waits until the low byte brings both in.
        write_fm(r + 4, block << 3 | number >> 8);
        write_fm(r, number & 0xFF);
    }

    // Bit 0 of `keys` is operator 1.
    static void key(int keys, int channel = 0) { write_fm(0x28, keys << 4 | channel / 3 << 2 | channel % 3); }

    // Returns the left side.
    wave render(int n) {
        wave left(n);
        right.resize(n);
        ym3438_update(0, {left.data(), right.data()}, n);
        return left;
    }
};

// ---- Pitch and level

TEST_F(ym3438, pitch_follows_number_block_and_multiple_at_any_sample_rate) {
    const struct {
        int rate, block, number, multiple, hertz;
    } cases[] = {{44100, 4, 1083, 1, 440},
                 {8000, 4, 1083, 1, 440},
                 {44100, 5, 1083, 0, 440},
                 {22050, 0, 2047, 15, 780},
                 {48000, 7, 300, 3, 2926}};
    for (const auto& tone : cases) {
        start(7'670'442, tone.rate);
        write_fm(0x30, tone.multiple);
        set_pitch(0xA0, tone.block, tone.number);
        write_fm(0xA4, 0);  // waits for the next low byte
        key(1);
        // As many samples as the rate make one second, so the cycles counted are hertz.
        EXPECT_NEAR(cycles(render(tone.rate)), tone.hertz, 1);
    }
}

TEST_F(ym3438, detune_alone_turns_the_phase_either_way) {
    for (const auto& [detune, step] : {std::pair{1, 64}, {2, 128}, {3, 176}, {4, 0}, {7, -176}}) {
        start();
        // With a number of 0 the pitch adds nothing, which leaves the detune step as the sole
        // motion.
        set_pitch(0xA0, 7, 0);
        write_fm(0x30, detune << 4);
        key(1);
        // Steps are in units of 2^-24 turns. Detune 1 gets 8000 x 64 / 2^24, about 0.03 turns, for
        // a level near 1560.
        EXPECT_NEAR(render(8000).back(), full * sine(8000.0 * step / (1 << 24)), 30) << "detune " << detune;
    }
}

TEST_F(ym3438, total_level_falls_by_three_quarters_of_a_decibel_down_to_a_cut_off) {
    key(1);
    for (const auto& [level, expected] : {std::pair{0, full}, {4, 5783}, {8, 4083}, {32, 505}, {89, 3}, {90, 0}}) {
        write_fm(0x40, level);
        // 128 samples are a whole turn, so the peak is among them wherever the phase stands.
        EXPECT_EQ(peak(render(128)), expected) << "level " << level;
    }
}

TEST_F(ym3438, each_channel_has_its_own_key_and_speakers) {
    for (int channel = 0; channel < 6; channel++) {
        SCOPED_TRACE(channel);
        start();
        key(1, channel);
        for (int pan = 0; pan < 4; pan++) {
            write_fm(0xB4 + channels[channel], pan << 6);
            // The upper bit of the pair is the left speaker and the lower one the right. A key on
            // the wrong channel would also fail here, as the others stay silent.
            EXPECT_EQ(peak(render(128)), pan & 2 ? full : 0);
            EXPECT_EQ(peak(right), pan & 1 ? full : 0);
        }
    }
}

TEST_F(ym3438, no_key_answers_to_channel_bits_3_or_to_the_second_half) {
    // The low three bits pick the channel, with bit 2 for the second half, so 3 and 7 name none.
    write_fm(0x28, 0xF3);
    write_fm(0x28, 0xF7);
    write_fm(0x128, 0xF0);
    EXPECT_THAT(render(128), Each(0));
}

TEST_F(ym3438, the_sum_of_the_channels_is_clipped) {
    for (int channel = 0; channel < 6; channel++) key(all_keys, channel);
    const wave left = render(128);
    // The 24 operators together reach far past the limits. The samples near the zero crossings are
    // left out, since the sum is small there.
    EXPECT_THAT(std::span(left).subspan(8, 48), Each(32767));
    EXPECT_THAT(std::span(right).subspan(72, 48), Each(-32768));
}

// ---- Modulation. An operator at full level moves the phase of another by four turns.

TEST_F(ym3438, each_algorithm_connects_its_operators) {
    // Different multiples give each operator a wave of its own, so that a swapped connection
    // changes the result.
    constexpr std::array multiples{1, 2, 3, 5};
    // This keeps a modulator to 4 x 0.06, about a quarter of a turn, and the sum of four carriers
    // well below the limit.
    constexpr double amplitude = 505.5 / full;  // at a total level of 32
    const auto expected = [&](int algorithm, double turns) {
        const auto op = [&](int n, double input = 0) { return amplitude * sine(multiples[n - 1] * turns + 4 * input); };
        // The position in the array is the algorithm number. Operators that are added outside the
        // calls of op are carriers.
        const std::array networks{op(4, op(3, op(2, op(1)))),   op(4, op(3, op(1) + op(2))),
                                  op(4, op(1) + op(3, op(2))),  op(4, op(2, op(1)) + op(3)),
                                  op(2, op(1)) + op(4, op(3)),  op(2, op(1)) + op(3, op(1)) + op(4, op(1)),
                                  op(2, op(1)) + op(3) + op(4), op(1) + op(2) + op(3) + op(4)};
        return full * networks[algorithm];
    };
    for (int algorithm = 0; algorithm < 8; algorithm++) {
        start();
        write_fm(0xB0, algorithm);
        for (int n = 0; n < 4; n++) {
            write_fm(0x30 + operators[n], multiples[n]);
            write_fm(0x40 + operators[n], 32);
        }
        key(all_keys);
        const wave left = render(600);
        // The phase moves before a sample is put out, so sample 0 is already 1/128 of a turn in.
        for (int i = 0; i < 600; i++)
            ASSERT_NEAR(left[i], expected(algorithm, (i + 1) / 128.0), 15) << "algorithm " << algorithm << " at " << i;
    }
}

TEST_F(ym3438, feedback_modulates_operator_1_with_its_last_two_outputs) {
    for (const int feedback : {1, 3}) {
        start();
        write_fm(0xB0, feedback << 3 | 7);
        key(1);
        double last = 0, before_last = 0;
        for (int i = 1; i <= 128; i++) {
            // Two outputs at full level add up to 2, which gives 1/32 of a turn for feedback 1 and
            // 1/8 for feedback 3.
            const double modulation = 4 * (last + before_last) / (1 << (9 - feedback));
            // exchange stores the new output in last and hands the old one to before_last.
            before_last = std::exchange(last, sine(i / 128.0 + modulation));
            ASSERT_NEAR(render(1)[0], full * last, 80) << "feedback " << feedback << " at " << i;
        }
    }
}

// ---- Envelope and LFO

// Operator 1 has a period of four samples and a key code of 30, so that every fourth sample shows its level.
struct ym3438_level : ym3438 {
    void SetUp() override {
        start();
        // Block 7 makes the turn 16 samples, and the multiple of 4 below makes it four.
        set_pitch(0xA0, 7, 1024);
        write_fm(0x30, 4);
    }

    void key_on() {
        render(0);  // takes the key code into the rates
        key(1);
    }

    // The first sample of a turn is its positive peak, so n and the lengths of earlier renders
    // must be multiples of four. A level of zero would give infinity.
    double decibels_after(int n) { return 20 * std::log10(1.0 * full / render(n)[n - 4]); }
};

TEST_F(ym3438_level, decays_to_the_sustain_level_then_at_the_second_rate_until_released) {
    write_fm(0x60, 20);    // 15.6 dB in 1000 samples
    write_fm(0x70, 14);    // 1.95 dB
    write_fm(0x80, 0x4A);  // 12 dB; a release of 22.3 dB
    key_on();
    // 400 samples at 15.6 dB in 1000 make 6.2 dB.
    EXPECT_NEAR(decibels_after(400), 6.2, 0.1);
    key(1);  // is on already
    // 12 dB are reached after about 769 samples. The other 3231 at the second rate add 6.3 dB.
    EXPECT_NEAR(decibels_after(3600), 18.3, 0.1);
    key(0);
    // The release adds 8.9 dB in 400 samples. The 4000 after it take the level below the cut-off.
    EXPECT_NEAR(decibels_after(400), 27.2, 0.1);
    render(4000);
    EXPECT_THAT(render(8), Each(0));
    key(1);
    EXPECT_NEAR(decibels_after(4), 0, 0.1);
}

TEST_F(ym3438_level, the_attack_is_a_curve_that_a_release_leaves_at_the_same_loudness) {
    write_fm(0x50, 14);  // 3564 samples
    key_on();
    EXPECT_NEAR(decibels_after(896), 9.5, 0.1);
    key(0);
    EXPECT_NEAR(decibels_after(8), 9.5, 0.2);
    key(1);
    // The attack goes on from where the release left it: 896 + 1784 is 2680 of its 3564 samples.
    // The next render passes the end.
    EXPECT_NEAR(decibels_after(1784), 0.35, 0.1);
    EXPECT_NEAR(decibels_after(1784), 0, 0.01);
}

TEST_F(ym3438_level, key_scaling_speeds_up_a_running_phase_only_once_its_rate_is_written) {
    write_fm(0x60, 7);  // 0.17 dB in 1000 samples, or 17.8 dB with the whole key code
    // The lowest sustain level keeps the first decay running for the whole test.
    write_fm(0x80, 0xF0);
    key_on();
    // Gets the envelope out of the attack, so that the decay is the running phase when key scaling
    // changes.
    render(4);
    write_fm(0x50, 0xC0 | 31);
    EXPECT_NEAR(decibels_after(1000), 0.17, 0.1);
    write_fm(0x60, 7);
    // The 0.17 dB from before and 17.8 dB at the new rate add up to 18.
    EXPECT_NEAR(decibels_after(1000), 18, 0.1);
}

TEST_F(ym3438_level, a_second_decay_that_has_run_out_needs_a_key_off) {
    write_fm(0x70, 31);
    key_on();
    render(400);
    // The key is still on, so this does not start a new attack although the level has run out.
    key(1);
    EXPECT_THAT(render(8), Each(0));
    key(0);
    key(1);
    EXPECT_EQ(peak(render(8)), full);
}

TEST_F(ym3438_level, the_lfo_attenuates_the_operators_that_ask_for_it_in_a_triangle) {
    write_fm(0x22, 0x0F);  // 769 samples
    write_fm(0xB4, 0xF0);
    // Bit 7 makes the operator ask for the LFO; the low bits leave its decay rate at 0.
    write_fm(0x60, 0x80);
    key_on();
    // About a quarter of the 769 samples brings half the depth, and the next 192 the whole of it
    // at the middle of the triangle.
    EXPECT_NEAR(decibels_after(196), 5.9, 0.1);
    EXPECT_NEAR(decibels_after(192), 11.8, 0.1);
    // Takes the attenuation off at once while the LFO itself runs on. The 4 samples here and the
    // 188 below make up the third quarter.
    write_fm(0x60, 0x00);
    EXPECT_NEAR(decibels_after(4), 0, 0.01);
    write_fm(0x60, 0x80);
    EXPECT_NEAR(decibels_after(188), 5.9, 0.1);
    // Clears the bit that turns the LFO on, which ends the attenuation at once.
    write_fm(0x22, 0x07);
    EXPECT_NEAR(decibels_after(4), 0, 0.01);
}

TEST_F(ym3438_level, the_lfo_bends_the_pitch_by_up_to_five_percent) {
    constexpr int quarter = 3490;
    write_fm(0x22, 0x08);
    write_fm(0xB4, 0xC7);
    key_on();
    // The mean over a quarter of the triangle is about half the greatest bend. The signs show a
    // dip first and then a rise.
    for (const double mean_bend : {-0.0245, 0.0245, 0.0245, -0.0245})
        EXPECT_NEAR(cycles(render(quarter)), quarter / 4.0 * (1 + mean_bend), 1.5);
}

// ---- Channel 3 and the DAC

TEST_F(ym3438, the_special_mode_gives_channel_3_four_pitches_from_its_next_refresh) {
    for (const auto& [op, expected] : {std::pair{0, 40}, {1, 80}, {2, 20}, {3, 10}}) {
        SCOPED_TRACE(op);
        start();
        for (int n = 0; n < 3; n++) {
            // Blocks 5, 6 and 7 give 20, 40 and 80 turns in 1280 samples. They go to operators 3,
            // 1 and 2 in that order, while operator 4 keeps the channel's own pitch and its 10
            // turns.
            set_pitch(0xA8 + n, 5 + n, 1024);
            set_pitch(0x1A8 + n, 0, 0);  // the second half has none
        }
        key(1 << op, 2);
        EXPECT_EQ(cycles(render(1280)), 10);
        write_fm(0x27, 0x40);
        EXPECT_EQ(cycles(render(1280)), 10);
        // The low byte of 1024 is 0 already, so this write changes no pitch and just brings in the
        // mode set above.
        write_fm(0xA2, 0);
        EXPECT_EQ(cycles(render(1280)), expected);
    }
}

TEST_F(ym3438, the_dac_holds_its_last_value_in_place_of_channel_6) {
    key(1, 5);
    // Sample 32 would be a quarter of a turn, which is the peak.
    render(31);
    hold_dac(0x00);
    EXPECT_THAT(render(300), Each(-8192));
    // The later of two writes counts: (0xFF - 128) x 64 is 8128.
    write_fm(0x2A, 0x40);
    write_fm(0x2A, 0xFF);
    // The DAC goes through the speaker bits of channel 6, so the right side falls silent.
    write_fm(0x1B6, 0x80);
    EXPECT_THAT(render(300), Each(8128));
    EXPECT_THAT(right, Each(0));
    write_fm(0x2B, 0x00);
    EXPECT_THAT(render(1), Each(full));  // the channel stood still just before its peak
}

TEST_F(ym3438, reset_silences_everything_but_keeps_the_dac_value) {
    key(all_keys);
    write_fm(0x1B6, 0x00);
    hold_dac(0x81);
    ym3438_reset(0);
    EXPECT_THAT(render(128), Each(0));
    write_fm(0x2B, 0x80);
    // (0x81 - 128) x 64 is 64. It is heard on the left although 0x1B6 was 0, so the reset also
    // turned that speaker back on.
    EXPECT_THAT(render(128), Each(64));
}

TEST_F(ym3438, cannot_be_set_up_twice) { EXPECT_EQ(ym3438_init(1, unit_clock, rate, nullptr, nullptr), -1); }

// ---- Timers

TEST_F(ym3438, in_csm_mode_timer_a_keys_channel_3_and_brings_in_its_levels) {
    // The same pitch as the channel's own, so that the four operators stay in step once this mode
    // takes the pitches from here.
    for (int n = 0; n < 3; n++) set_pitch(0xA8 + n, 4, 1024);
    key(1, 2);
    write_fm(0x27, 0x80);
    // In this mode the levels wait for timer A, so operator 1 stays at full level through the
    // overflow of timer B.
    for (const int op : operators) write_fm(0x42 + op, 32);
    ym3438_timer_over(0, 1);
    EXPECT_EQ(peak(render(128)), full);
    ym3438_timer_over(0, 0);
    // The earlier 128 samples were a whole turn, so operator 1 is in phase with the three that
    // timer A keys, and the four peaks add up.
    EXPECT_NEAR(peak(render(128)), 4 * 505.5, 2);
}

struct ym3438_timers : testing::Test {
    // Static because the callbacks capture nothing. It outlives a test, so SetUp has to clear it.
    static inline std::vector<std::string> calls;

    void SetUp() override {
        const auto on_timer = [](int chip, int timer, int count, double unit) {
            // One chip sample is 144 clocks, which at unit_clock is 1 / 44100 of a second.
            EXPECT_DOUBLE_EQ(unit, 1.0 / rate);
            calls.push_back(std::to_string(chip) + (timer ? " B " : " A ") + std::to_string(count));
        };
        const auto on_irq = [](int chip, int line) {
            calls.push_back(std::to_string(chip) + (line ? " up" : " down"));
        };
        calls.clear();
        ASSERT_EQ(ym3438_init(2, unit_clock, rate, on_timer, on_irq), 0);
    }

    void TearDown() override { ym3438_shutdown(); }

    static std::vector<std::string> new_calls() { return std::exchange(calls, {}); }
};

TEST_F(ym3438_timers, report_each_start_reload_and_stop) {
    write_fm(0x25, 0xFD);
    write_fm(0x24, 0xF0);
    write_fm(0x26, 0xFE);
    write_fm(0x27, 0x03);
    // Timer A counts 1024 - (0xF0 << 2 | 1), or 63, using just the low two bits of register 0x25.
    // Timer B counts (256 - 0xFE) x 16, or 32.
    EXPECT_THAT(new_calls(), ElementsAre("0 B 32", "0 A 63"));

    write_fm(0x25, 0x03);
    // Both timers run already, so writing their bits again does not restart them. The new count
    // waits for the next reload.
    write_fm(0x27, 0x03);
    EXPECT_THAT(new_calls(), IsEmpty());
    EXPECT_EQ(ym3438_timer_over(0, 0), 0);  // its flag is not enabled
    write_fm(0x27, 0x01);
    // The overflow reloaded A with 1024 - 963, or 61. A count of 0 reports that B has stopped.
    EXPECT_THAT(new_calls(), ElementsAre("0 A 61", "0 B 0"));
    EXPECT_EQ(ym3438_read_status(0, 0), 0);
}

TEST_F(ym3438_timers, hold_the_interrupt_line_up_while_either_flag_is) {
    write_fm(0x27, 0x0F);
    new_calls();
    EXPECT_EQ(ym3438_timer_over(0, 1), 1);
    EXPECT_EQ(ym3438_read_status(0, 0), 2);
    ym3438_timer_over(0, 0);
    EXPECT_EQ(ym3438_read_status(0, 3), 3);
    // The line is up already when A overflows, so there is no second "up".
    EXPECT_THAT(new_calls(), ElementsAre("0 up", "0 B 4096", "0 A 1024"));

    // The address port still holds 0x27. Bit 5 clears the flag of timer B and bit 4 that of timer
    // A, and the line drops once both are clear.
    EXPECT_EQ(ym3438_write(0, 1, 0x2F), 1);
    EXPECT_EQ(ym3438_read_status(0, 0), 1);
    EXPECT_EQ(ym3438_write(0, 1, 0x1F), 0);
    EXPECT_THAT(new_calls(), ElementsAre("0 down"));
}

TEST_F(ym3438_timers, are_stopped_and_cleared_by_a_reset_of_their_own_chip) {
    // write_fm reaches chip 0 alone, so chip 1 needs its own ports here.
    const auto write = [](int r, int value) {
        ym3438_write(1, 0, r);
        ym3438_write(1, 1, value);
    };
    write(0x24, 0x80);
    write(0x27, 0x05);
    ym3438_timer_over(1, 0);
    ym3438_reset(0);
    EXPECT_THAT(new_calls(), ElementsAre("1 A 512", "1 up", "1 A 512"));
    ym3438_reset(1);
    write(0x27, 0x01);
    // The restart counts the full 1024, which shows that the reset also cleared the value written
    // to 0x24.
    EXPECT_THAT(new_calls(), ElementsAre("1 down", "1 A 0", "1 A 1024"));
}

}  // namespace
}  // namespace tavok
