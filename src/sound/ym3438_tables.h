// The YM3438's fixed-point units and the tables that convert between them.
//
//   attenuation        4096 units are 96 dB
//   phase              2^24 counts are one period
//   envelope counter   the attack runs up to 2^28, the decays and the release from there to 2^29
#pragma once

#include <array>
#include <cstdint>

namespace tavok::fm {

constexpr int attack_start = 0;
constexpr int decay_start = 0x10000000;
constexpr int envelope_silent = 0x1FFFFFFF;
constexpr int envelope_shift = 16;  // from the counter to an index of env_curve

constexpr int quietest_audible = 2900;  // an operator with more attenuation gives nothing

constexpr int sine_steps = 2048;
constexpr int phase_per_sine_step = (1 << 24) / sine_steps;
constexpr int amplitude_steps = 6230;  // room for a sine's attenuation plus an envelope's

// ---- The same for every chip

inline std::array<int32_t, 2 * amplitude_steps> tl_table;  // amplitude by attenuation; the second half is negative
inline std::array<uint16_t, sine_steps> sin_table;         // a sine's sign and attenuation, as an index of tl_table
inline std::array<uint16_t, 8192> env_curve;               // attenuation by envelope counter

void ym3438_build_level_tables();

// A triangle from 0 to 65536 over a whole turn of the LFO's counter.
constexpr int lfo_wave(uint32_t lfo_count) {
    const int step = static_cast<int>(lfo_count >> 23);
    return 256 * (step < 256 ? step : 512 - step);
}

// Twice the multiple, of which 0 stands for a half.
constexpr std::array<int, 16> mul_table{1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};

// 3 dB a step, but 93 dB for the last.
constexpr auto sl_table = [] {
    std::array<int, 16> levels{};
    for (int n = 0; n < 16; n++) levels[n] = decay_start + (n < 15 ? n : 31) * 0x800000;
    return levels;
}();

// The low bits of the key code, by the top four bits of the frequency number.
constexpr std::array<uint8_t, 16> key_scale_table{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};

constexpr std::array<double, 8> pms_table{0, 3.4, 6.7, 10, 14, 20, 40, 80};  // in cents
constexpr std::array<int, 4> ams_table{0, 59, 251, 503};

inline constexpr std::array<int, 32> rate_zero{};

// ---- Steps per output sample, which follow from a chip's clock and the sample rate

// An envelope's row starts at twice its rate register and is indexed by key scale, 0-31.
using rate_table = std::array<int, 94>;

struct step_tables {
    std::array<std::array<int, 32>, 8> dt_table;  // by detune and key code
    rate_table ar_table, dr_table;
    std::array<uint32_t, 2048> fn_table;  // by frequency number, for block 7
    std::array<uint32_t, 8> lfo_steps;
};

// `freqbase` is the number of the chip's own samples in one output sample.
void ym3438_build_rate_tables(step_tables& tables, double freqbase);

}  // namespace tavok::fm
