/*
 * Renders the chip by adding up, for each output sample, how long each channel was high, so an
 * edge inside a sample is averaged in, not rounded to a sample's start. Writes turn register
 * values into periods and volumes at once, and rendering works from these. Init must come first:
 * it sets the rate that the step is derived from and the volume table that writes look up.
 */
#include "sound/sn76489.h"

#include <algorithm>
#include <array>

namespace tavok {
namespace {

constexpr int sample_time = 0x10000;  // times are in 1/65536 of an output sample
constexpr int clocks_per_count = 16;
constexpr int loudest_channel = 0x7FFF / 3;

constexpr uint8_t latch_byte = 0x80;
constexpr int third_tone = 2, noise = 3;

// Register 6
constexpr int noise_control = 6;
constexpr int white_noise = 0x04;
constexpr int noise_rate = 0x03;  // all ones: follow the third tone

constexpr uint32_t noise_seed = 0x0F35;
constexpr uint32_t white_feedback = 0x12000, periodic_feedback = 0x8000;

struct sn76489_channel {
    int volume;
    int period;  // half a wave
    int count;   // the time left to the next change
    bool output;
};

struct sn76489_chip {
    int rate;
    int step;  // the time of one count of a period register
    std::array<int, 16> volume_table;
    std::array<int, 8> reg;
    int last_reg;
    uint32_t noise_shift, noise_mask;
    std::array<sn76489_channel, 4> channels;
};

std::array<sn76489_chip, 4> chips;

void restart_noise(sn76489_chip& chip) {
    chip.noise_shift = noise_seed;
    chip.channels[noise].output = true;
}

bool noise_follows_tone(const sn76489_chip& chip) { return (chip.reg[noise_control] & noise_rate) == noise_rate; }

void set_noise_period(sn76489_chip& chip) {
    chip.channels[noise].period = noise_follows_tone(chip) ? 2 * chip.channels[third_tone].period
                                                           : chip.step << (5 + (chip.reg[noise_control] & noise_rate));
}

void apply_register(sn76489_chip& chip, int r) {
    sn76489_channel& channel = chip.channels[r / 2];
    if (r % 2 == 1) {
        channel.volume = chip.volume_table[chip.reg[r]];
    } else if (r == noise_control) {
        chip.noise_mask = chip.reg[r] & white_noise ? white_feedback : periodic_feedback;
        set_noise_period(chip);
        restart_noise(chip);
    } else {
        // A period of 0 counts as 1, since time_high would never end with 0. The half wave under
        // way keeps its old length.
        channel.period = chip.step * std::max(chip.reg[r], 1);
        if (r / 2 == third_tone && noise_follows_tone(chip)) set_noise_period(chip);
    }
}

// Runs a channel for one sample and returns how long its output was high. `change` gives each new output.
template <class Change> uint32_t time_high(sn76489_channel& channel, Change change) {
    int left = sample_time, high = 0;
    // With count 0x4000, period 0x8000 and the output high, the sample is high for 0x4000, low for
    // 0x8000 and high for 0x4000 more. That returns 0x8000, half the volume, and leaves count at
    // 0x4000.
    while (channel.count <= left) {
        if (channel.output) high += channel.count;
        left -= channel.count;
        channel.output = change();
        channel.count = channel.period;
    }
    channel.count -= left;
    return channel.output ? high + left : high;
}

bool shift_noise(sn76489_chip& chip) {
    // With the periodic mask, a 1 that leaves at bit 0 comes back at bit 14, so the pattern
    // repeats every 15 shifts.
    if (chip.noise_shift & 1) chip.noise_shift ^= chip.noise_mask;
    chip.noise_shift >>= 1;
    return chip.noise_shift & 1;
}

int16_t next_sample(sn76489_chip& chip) {
    // Unsigned because four channels at full volume add up to about 2.86e9, past the range of int.
    // Divided by sample_time that is 43688, hence the limit.
    uint32_t sum = 0;
    for (int n = 0; n < noise; n++) {
        sn76489_channel& tone = chip.channels[n];
        sum += time_high(tone, [&] { return !tone.output; }) * tone.volume;
    }
    sum += time_high(chip.channels[noise], [&] { return shift_noise(chip); }) * chip.channels[noise].volume;
    return static_cast<int16_t>(std::min<uint32_t>(sum / sample_time, 0x7FFF));
}

}  // namespace

int sn76489_init(int chip, int clock, int volume, int rate) {
    sn76489_chip& state = chips[chip];
    state.rate = rate;
    sn76489_set_clock(chip, clock);
    sn76489_set_gain(chip, volume >> 8);
    state.reg = {0, 15, 0, 15, 0, 15, 0, 15};
    state.last_reg = 0;
    state.channels.fill({.volume = 0, .period = state.step, .count = state.step, .output = false});
    restart_noise(state);
    return 0;
}

void sn76489_write(int chip, uint8_t data) {
    sn76489_chip& state = chips[chip];
    if (data & latch_byte) state.last_reg = data >> 4 & 7;
    const int r = state.last_reg;

    // From 0, the bytes 0x8E and 0x0F set register 0 to 0x0E, then 0xFE, each taking effect by
    // itself. Attenuations ignore second bytes, so they stay within the table's 16 entries.
    if (data & latch_byte) state.reg[r] = (state.reg[r] & 0x3F0) | (data & 0x0F);
    else if (r % 2 == 0 && r != noise_control) state.reg[r] = (state.reg[r] & 0x0F) | (data & 0x3F) << 4;
    else return;
    apply_register(state, r);
}

// A channel that is put off ends the call with the count it began with, and so resumes from the
// same point.
void sn76489_update(int chip, int16_t* buffer, int n) {
    sn76489_chip& state = chips[chip];

    // A silent channel is put off for the whole call.
    for (sn76489_channel& channel : state.channels)
        if (channel.volume == 0 && channel.count <= n * sample_time) channel.count += n * sample_time;

    std::generate_n(buffer, n, [&] { return next_sample(state); });
}

void sn76489_set_clock(int chip, int clock) {
    chips[chip].step = static_cast<int>(int64_t{chips[chip].rate} * sample_time * clocks_per_count / clock);
}

void sn76489_set_gain(int chip, int gain) {
    constexpr double fifth_of_a_decibel = 1.023292992, two_decibels = 1.258925412;
    double amplitude = loudest_channel;
    // Gain raises the whole curve, and what passes loudest_channel is cut to it. At gain 0 the
    // table starts 10922, 8675.
    for (int n = 0; n < (gain & 0xFF); n++) amplitude *= fifth_of_a_decibel;
    for (int& entry : chips[chip].volume_table) {
        entry = std::min(static_cast<int>(amplitude), loudest_channel);
        amplitude /= two_decibels;
    }
    chips[chip].volume_table.back() = 0;
}

}  // namespace tavok
