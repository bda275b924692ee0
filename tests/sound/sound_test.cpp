/*
 * Sets up the whole sound board, drives its chips through their own write functions and checks
 * what render_sound_frame leaves in mix_left and mix_right. The chips, the mix buffers, sample_rom
 * and channel_mask are shared state, so each round initializes the board, writes registers,
 * renders and shuts down again. Expected levels are sums of known parts: a held DAC value, a long
 * tone and an ADPCM sample.
 */
#include "sound/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>
#include <random>
#include <utility>

#include "sound/fm_registers.h"
#include "sound/sn76489.h"
#include "sound/upd7759.h"

namespace tavok {
namespace {

using testing::Each;

struct sound : testing::Test {
    // Also runs after a failed ASSERT, so that a leftover board or mask does not reach the next
    // test.
    void TearDown() override {
        board_sound_shutdown();
        channel_mask = all_channels;
    }

    // Plays one byte over and over at 8000 Hz, after a header whose first nibble gives 528.
    static void play_sample(uint8_t byte) {
        sample_rom.fill(byte);
        // The address word 4 counts pairs of bytes and so points at offset 8, where 0x53 is. The
        // first byte makes sample 0 the last one, so its end is not taken from the two bytes after
        // the address.
        std::ranges::copy(std::array<uint8_t, 9>{0, 0, 0, 0, 0, 0, 4, 0, 0x53}, sample_rom.begin());
        // Stops a sample that still plays, during which a start would be ignored.
        upd7759_reset_write(0, 0);
        upd7759_port_write(0, 0);
        upd7759_start_write(0, 0);
    }

    // 10922 for the first 201 samples at 44100 Hz
    static void play_lowest_tone() {
        for (const int byte : {0x8F, 0x3F, 0x90}) sn76489_write(0, byte);
    }

    static std::pair<int, int> next_frame_level() {
        render_sound_frame();
        // A frame has 735 samples at 44100 Hz, and number 100 lies within the first high half of
        // the tone.
        return {mix_left[100], mix_right[100]};
    }
};

TEST_F(sound, starts_only_at_rates_from_1000_to_192000) {
    // A rate of 0 succeeds with sound off and empty buffers. Otherwise a frame is a sixtieth of a
    // second, rounded down: 22050 gives 367.
    const struct {
        int rate;
        bool succeeds;
        size_t samples;
    } cases[] = {{0, true, 0},       {1000, true, 16}, {22050, true, 367}, {192000, true, 3200}, {999, false, 0},
                 {192001, false, 0}, {1, false, 0},    {-44100, false, 0}, {INT_MAX, false, 0}};
    for (const auto& [rate, succeeds, samples] : cases) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(board_sound_init(rate), succeeds);
        EXPECT_EQ(sound_enabled, samples != 0);
        EXPECT_EQ(mix_left.size(), samples);
        board_sound_shutdown();
    }
}

TEST_F(sound, the_mix_adds_the_chips_that_the_mask_names) {
    for (channel_mask = 0; channel_mask < 8; channel_mask++) {
        ASSERT_TRUE(board_sound_init(44100));
        hold_dac(0x70);
        // Sends the DAC's -1024 to the left alone, so that the two sides differ.
        write_fm(0x1B6, 0x80);
        play_lowest_tone();
        play_sample(0);
        // Decoding one nibble and then resetting holds the ADPCM level at 528, because a stopped
        // sample does not fade.
        int16_t first_nibble;
        upd7759_update(0, &first_nibble, 1);
        upd7759_reset_write(0, 0);

        const int both = (channel_mask & 2 ? 10922 : 0) + (channel_mask & 4 ? 528 : 0);
        EXPECT_EQ(next_frame_level(), std::pair(both - (channel_mask & 1 ? 1024 : 0), both)) << "mask " << channel_mask;
        board_sound_shutdown();
    }
}

TEST_F(sound, the_mix_saturates_after_the_whole_sum) {
    // The third case shows the order: the sum is -30037, whereas clipping before the tone is added
    // would give -21846.
    const struct {
        int dac, adpcm_byte, level;
        bool tone;
    } cases[] = {{0xFF, 0x77, 32767, true}, {0x00, 0xBB, -32768, false}, {0x00, 0xBB, -8192 - 32767 + 10922, true}};
    for (const auto& [dac, adpcm_byte, level, tone] : cases) {
        ASSERT_TRUE(board_sound_init(44100));
        hold_dac(dac);
        play_sample(adpcm_byte);
        if (tone) play_lowest_tone();
        EXPECT_EQ(next_frame_level(), std::pair(level, level));
        board_sound_shutdown();
    }
}

TEST_F(sound, masked_chips_run_on_unheard) {
    const auto second_frame = [](uint32_t first_mask) {
        // An ASSERT cannot stand here, as it needs a function that returns void.
        board_sound_init(44100);
        for (const auto& [r, value] : {std::pair{0x5C, 31}, {0xA4, 0x24}, {0xA0, 0x3B}, {0x28, 0x80}})
            write_fm(r, value);
        play_lowest_tone();
        play_sample(0x2A);
        // The runs differ in this mask alone, so their second frames match if phases, envelopes
        // and sample position also move on in silence.
        channel_mask = first_mask;
        render_sound_frame();
        channel_mask = all_channels;
        render_sound_frame();
        const auto frame = mix_left;
        board_sound_shutdown();
        return frame;
    };
    EXPECT_EQ(second_frame(0), second_frame(all_channels));
}

TEST_F(sound, the_chips_run_at_the_clocks_of_the_board) {
    for (const auto& [mask, hertz] : {std::pair{fm_channel, 3521}, {psg_channel, 3496}}) {
        ASSERT_TRUE(board_sound_init(48000));
        // Number 0x43B is 1083, which gives 440 Hz in block 4 and eight times that in block 7.
        for (const auto& [r, value] : {std::pair{0x3C, 1}, {0x5C, 31}, {0xA4, 0x3C}, {0xA0, 0x3B}, {0x28, 0x80}})
            write_fm(r, value);
        for (const int byte : {0x80, 0x02, 0x90}) sn76489_write(0, byte);
        channel_mask = mask;

        int rises = 0;
        bool high = false;
        // 60 frames of 800 samples make one second, so the count of rises is in hertz.
        for (int frame = 0; frame < 60; frame++) {
            render_sound_frame();
            // exchange returns the old state, and the right side of && then reads the new one.
            for (const int level : mix_left) rises += !std::exchange(high, level > 4000) && high;
        }
        EXPECT_NEAR(rises, hertz, 1);
        board_sound_shutdown();
    }
}

// What this catches, the sanitizers report: an overflow or an index out of range.
TEST_F(sound, any_register_values_are_safe_at_the_lowest_and_the_highest_rate) {
    // The fixed seed repeats the same values on each run.
    std::mt19937 random(1);
    for (const int rate : {1000, 192000}) {
        ASSERT_TRUE(board_sound_init(rate));
        for (int frame = 0; frame < 40; frame++) {
            const auto any_byte = [&]() -> uint8_t {
                const std::array<uint32_t, 4> choices{0xFF, 0x00, 0xBF, static_cast<uint32_t>(random())};
                // Frame 0 gets 0xFF and frame 1 gets 0; later frames pick among the four.
                return choices[frame < 2 ? frame : random() % 4];
            };
            // Going down writes the high pitch byte at 0xA4 before the low one at 0xA0 that brings
            // it in. Total levels stay at 0, the loudest.
            for (int r = 0x1B6; r >= 0x22; r--) write_fm(r, (r & 0xF0) == 0x40 ? 0 : any_byte());
            // Channel bits 3 name no channel. One frame in four releases the keys.
            for (int channel = 0; channel < 7; channel++) write_fm(0x28, (frame % 4 == 3 ? 0 : 0xF0) | channel);
            for (int r = 0; r < 8; r++) {
                sn76489_write(0, 0x80 | r << 4 | (any_byte() & 0x0F));
                sn76489_write(0, any_byte() & 0x7F);
            }
            play_sample(any_byte());
            render_sound_frame();
        }
        EXPECT_THAT(mix_left, testing::Not(Each(0)));
        board_sound_shutdown();
    }
}

}  // namespace
}  // namespace tavok
