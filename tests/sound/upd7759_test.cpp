/*
 * Builds a small sample ROM in memory, starts samples from it through the port and start lines,
 * and compares the decoded output with exact levels or durations. The output rate is chosen per
 * test so that a nibble lasts a known number of samples. The chip goes on reading rom and
 * interface after upd7759_init, so a test can change the address table or the enable flag without
 * setting up again.
 */
#include "sound/upd7759.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;

struct upd7759 : testing::Test {
    // Must be declared before interface, which is initialized from it.
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x80000);
    upd7759_interface interface { .num_chips = 1, .rom = rom, .enable = 1 };

    // Sample 0 is 53 0F at 0x100, and sample 1, the last, is the zeros after it. One nibble makes one output sample.
    void SetUp() override {
        // The first byte is the number of the last sample. The addresses from offset 5 on have the
        // high byte first and count pairs of bytes: 0x0080 is 0x100.
        put(0, {1, 0, 0, 0, 0, 0x00, 0x80, 0x00, 0x81});
        put(0x100, {0x53, 0x0F});
        upd7759_init(interface, 8000);
    }

    void put(int offset, const std::vector<uint8_t>& bytes) { std::ranges::copy(bytes, rom.begin() + offset); }

    static void start(int number, int chip = 0) {
        upd7759_port_write(chip, number);
        upd7759_start_write(chip, 0);
    }

    static std::vector<int16_t> render(int n, int chip = 0) {
        // The -1 shows up where the chip leaves the buffer untouched.
        std::vector<int16_t> samples(n, -1);
        upd7759_update(chip, samples.data(), n);
        return samples;
    }

    // How long a sample of 0x77 bytes holds the output at its limit.
    static int loud_time(int n) {
        const auto samples = render(n);
        // The distance from the end of the reversed range is the position just past the last
        // 32767, or 0 if there is none.
        return static_cast<int>(samples.rend() - std::find(samples.rbegin(), samples.rend(), 32767));
    }
};

TEST_F(upd7759, decodes_the_header_and_one_nibble_past_the_end_then_fades_for_the_rest_of_the_call) {
    start(0);
    // Five nibbles give the levels up to the first 103. Each fade step then takes off an eighth,
    // rounded up: 103 - 13 is 90, and 90 - 12 is 78.
    EXPECT_THAT(render(8), ElementsAre(528, 987, 911, 77, 103, 103, 90, 78));
    EXPECT_THAT(render(3), Each(68));
}

TEST_F(upd7759, a_nibble_cut_short_gives_its_time_to_the_next) {
    upd7759_init(interface, 32000);
    start(0);
    EXPECT_THAT(render(3), ElementsAre(528, 528, 987));
    // At four samples a nibble, the second got one before the call ended, so its other three go to
    // the third, which lasts 7.
    EXPECT_THAT(render(8), ElementsAre(911, 911, 911, 911, 911, 911, 911, 77));
}

TEST_F(upd7759, the_header_names_the_rate) {
    const struct {
        std::vector<uint8_t> header;
        int rate;
    } cases[] = {{{0x53}, 8000},       {{0x59}, 6000},       {{0x5F}, 5000},
                 {{0x00, 0x53}, 8000}, {{0x13, 0x59}, 6000}, {{0x00, 0x19, 0x33}, 8000}};
    put(7, {0x00, 0x80 + 100});  // 400 nibbles
    for (const auto& [header, rate] : cases) {
        put(0x100, std::vector<uint8_t>(201, 0x77));
        put(0x100, header);
        upd7759_init(interface, 48000);
        start(0);
        // 401 counts the extra nibble: at 8000 Hz that makes 2406 samples. The tolerance is one
        // nibble at that rate.
        EXPECT_NEAR(loud_time(5000), 401 * 48000 / rate, 6) << testing::PrintToString(header);
    }
}

TEST_F(upd7759, the_last_sample_ends_at_0x20000) {
    put(7, {0xFF, 0xF0});
    // Half of these bytes lie beyond 0x20000, where a sample that ran on would stay loud.
    put(0x1FFE0, std::vector<uint8_t>(64, 0x77));
    put(0x1FFE0, {0x53});
    start(1);
    EXPECT_EQ(loud_time(200), 64 + 2);  // the extra nibble, and the first sample of the fade
}

TEST_F(upd7759, a_sample_that_ends_before_it_starts_has_one_nibble) {
    put(7, {0x00, 0x10});
    start(0);
    EXPECT_THAT(render(3), ElementsAre(528, 528, 462));
}

TEST_F(upd7759, only_a_reset_lets_a_playing_sample_start_again_from_its_level) {
    start(0);
    render(1);
    // A high reset line changes nothing, so the sample plays on and the next start is ignored.
    upd7759_reset_write(0, 1);
    start(0);
    EXPECT_THAT(render(1), Each(987));
    upd7759_reset_write(0, 0);
    EXPECT_THAT(render(2), Each(987));
    start(0);
    // The held level loses an eighth, rounded up to 124, before the first nibble adds its 528.
    EXPECT_THAT(render(1), Each(987 - 124 + 528));
}

TEST_F(upd7759, nothing_starts_for_a_missing_sample_a_high_start_line_or_a_disabled_chip) {
    // Sample 2 gets a valid address, so that just the first byte of the ROM can rule it out.
    put(9, {0x00, 0x80});
    start(2);
    upd7759_port_write(0, 0);
    upd7759_start_write(0, 1);
    interface.enable = 0;
    start(0);
    EXPECT_THAT(render(2), Each(-1));
    interface.enable = 1;
    EXPECT_THAT(render(2), Each(0));
}

TEST_F(upd7759, a_second_chip_exists_only_if_the_interface_has_it) {
    start(0, 1);
    EXPECT_THAT(render(1, 1), Each(-1));
    EXPECT_EQ(upd7759_1_read_rom(1), 0);

    interface.num_chips = 2;
    upd7759_init(interface, 8000);
    start(0, 1);
    EXPECT_THAT(render(1, 1), Each(528));
    EXPECT_THAT(render(1, 0), Each(0));
    // Offsets count from the start of the chip's current sample, here 0x100. Chip 0 has started
    // none and reads 0.
    EXPECT_EQ(upd7759_1_read_rom(1), 0x0F);
    EXPECT_EQ(upd7759_0_read_rom(0), 0);
    start(0, 0);
    EXPECT_EQ(upd7759_0_read_rom(0), 0x53);
}

}  // namespace
}  // namespace tavok
