/*
 * Builds lookup tables that let the synthesis add attenuations and look up a signed amplitude
 * instead of multiplying. One entry point fills three global tables that depend on no clock. The
 * other fills the step tables it is handed, scaling them by freqbase so that pitch and envelope
 * speed hold at any output rate. Neither reads what the other builds, so their order is free.
 */
#include "sound/ym3438_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavok::fm {
namespace {

constexpr double decibels_per_unit = 96.0 / 4096;
constexpr int full_amplitude = (1 << 26) - 1;
constexpr int no_amplitude = 3328;  // 78 dB

constexpr double attack_constant = 399128, decay_constant = 5514396;

constexpr std::array<std::array<uint8_t, 32>, 4> detune_data{{
    {},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
}};

// 3.98, 5.56, 6.02, 6.37, 6.88, 9.63, 48.1 and 72.2 Hz at a clock of 8 MHz
constexpr std::array<double, 8> lfo_step_table{307691.45708544, 429840.32698368, 465402.65619456, 492460.95015936,
                                               531888.74993664, 744489.63108864, 3718582.6848768, 5581739.4978816};

void build_tl_table() {
    // Entries from 78 dB up stay at a global's initial zero. The largest index used, a sine's 3328
    // plus an envelope's 2900, is 6228 and still within its half.
    for (int n = 0; n < no_amplitude; n++) {
        tl_table[n] = static_cast<int32_t>(full_amplitude / std::pow(10.0, n * decibels_per_unit / 20));
        tl_table[amplitude_steps + n] = -tl_table[n];
    }
}

void build_sin_table() {
    constexpr int half = sine_steps / 2;
    sin_table[0] = sin_table[half] = no_amplitude;
    // One quarter is computed and mirrored: the peak at 512 gets 0, the trough at 1536 gets 6230,
    // the first negative entry.
    for (int n = 1; n <= half / 2; n++) {
        const double decibels = 20 * std::log10(1 / std::sin(2 * std::numbers::pi * n / sine_steps));
        const int attenuation = std::min(static_cast<int>(decibels / decibels_per_unit), no_amplitude);
        sin_table[n] = sin_table[half - n] = attenuation;
        sin_table[half + n] = sin_table[sine_steps - n] = amplitude_steps + attenuation;
    }
}

void build_env_curve() {
    constexpr int steps = decay_start >> envelope_shift;
    for (int n = 0; n < steps; n++) {
        // The attack falls steeply from 4088 to 0, where the linear decay takes over without a
        // jump.
        env_curve[n] = static_cast<uint16_t>(std::pow((steps - 1.0 - n) / steps, 8) * steps);
        env_curve[steps + n] = n;
    }
}

void build_detune_steps(step_tables& tables, double freqbase) {
    for (int detune = 0; detune < 4; detune++)
        for (int kcode = 0; kcode < 32; kcode++) {
            tables.dt_table[detune][kcode] = static_cast<int>(detune_data[detune][kcode] * freqbase * 8);
            tables.dt_table[detune + 4][kcode] = -tables.dt_table[detune][kcode];
        }
}

// The speed doubles every four rates, and stops rising at rate 60.
void build_envelope_steps(step_tables& tables, double freqbase) {
    for (int index = 0; index < std::ssize(tables.ar_table); index++) {
        const int rate = std::min(index, 60);
        const double speed = rate < 4 ? 0 : std::ldexp(freqbase * (1 + rate % 4 * 0.25), rate / 4 - 1) * decay_start;
        // From index 62 one step crosses the whole attack. At freqbase 1, index 4 gives 2^28 /
        // 399128, cut to 672, and a decay step of 48.
        tables.ar_table[index] = index >= 62 ? decay_start : static_cast<int>(speed / attack_constant);
        tables.dr_table[index] = static_cast<int>(speed / decay_constant);
    }
}

}  // namespace

void ym3438_build_level_tables() {
    build_tl_table();
    build_sin_table();
    build_env_curve();
}

void ym3438_build_rate_tables(step_tables& tables, double freqbase) {
    build_detune_steps(tables, freqbase);
    build_envelope_steps(tables, freqbase);
    // At freqbase 1 the top entry is 2047 * 512 = 1048064, about a sixteenth of a period.
    for (int n = 0; n < std::ssize(tables.fn_table); n++)
        tables.fn_table[n] = static_cast<uint32_t>(n * freqbase * 512);
    for (int n = 0; n < 8; n++) tables.lfo_steps[n] = static_cast<uint32_t>(lfo_step_table[n] * freqbase);
}

}  // namespace tavok::fm
