// The YM3438's sound, made from its state.
//
// An operator modulates only the operators after it, so each is run over a whole block of samples in turn, adding
// its output to the blocks that the algorithm connects it to.
#include <algorithm>
#include <array>

#include "sound/ym3438.h"
#include "sound/ym3438_state.h"

namespace tavok {

using namespace fm;

namespace {

constexpr int block_length = 256;

// Unsigned, because sums of phases and of outputs wrap round.
using signal = std::array<uint32_t, block_length>;

signal fm_in2, fm_in3, fm_in4;  // the modulation of the channel in hand
std::array<signal, 4> fm_out;   // the sound of all channels, by pan

using lfo_signal = std::array<int, block_length>;

lfo_signal lfo_am;  // 0 to 65536

// What that does to the channel in hand
lfo_signal vibrato;  // in 1/1024 of a phase step
lfo_signal tremolo;  // as attenuation
constexpr lfo_signal no_tremolo{};

enum class route { to_2, to_3, to_4, to_2_3_4, out };

struct connections {
    route connect1, connect2, connect3;  // operator 4 always goes out
};

constexpr std::array<connections, 8> algorithms{{
    {route::to_2, route::to_3, route::to_4},    // 1 > 2 > 3 > 4
    {route::to_3, route::to_3, route::to_4},    // (1 + 2) > 3 > 4
    {route::to_4, route::to_3, route::to_4},    // (1 + (2 > 3)) > 4
    {route::to_2, route::to_4, route::to_4},    // ((1 > 2) + 3) > 4
    {route::to_2, route::out, route::to_4},     // (1 > 2) + (3 > 4)
    {route::to_2_3_4, route::out, route::out},  // 1 > (2 + 3 + 4)
    {route::to_2, route::out, route::out},      // (1 > 2) + 3 + 4
    {route::out, route::out, route::out},       // 1 + 2 + 3 + 4
}};

signal& destination(route connection, const ym3438_channel& channel) {
    switch (connection) {
    case route::to_3: return fm_in3;
    case route::to_4: return fm_in4;
    case route::out: return fm_out[channel.pan];
    default: return fm_in2;
    }
}

// ---- Phase steps and key scaling

// The step of the envelope phase in progress stays as it is.
void refresh_operator(ym3438_operator& op, const frequency& pitch) {
    op.step = static_cast<int>(pitch.fc * op.mul + op.detune[pitch.kcode]);
    op.ksr = pitch.kcode >> op.ks_shift;
    for (envelope_rate* rate : {&op.ar, &op.d1r, &op.d2r, &op.rr}) rate->step = rate->row[op.ksr];
}

void refresh_channel(ym3438_chip& chip, int c) {
    ym3438_channel& channel = chip.ch[c];
    const bool special = c == channel_3 && chip.mode & special_frequencies;
    refresh_operator(channel.op[op1], special ? chip.ch3_pitch[1] : channel.pitch);
    refresh_operator(channel.op[op2], special ? chip.ch3_pitch[2] : channel.pitch);
    refresh_operator(channel.op[op3], special ? chip.ch3_pitch[0] : channel.pitch);
    refresh_operator(channel.op[op4], channel.pitch);
}

// ---- Operators

inline void end_envelope_phase(ym3438_operator& op) {
    using enum envelope_phase;
    if (op.eg_phase == attack) enter_phase(op, decay_1, decay_start, op.sl, op.d1r.step);
    else if (op.eg_phase == decay_1) enter_phase(op, decay_2, op.sl, envelope_silent, op.d2r.step);
    else fall_silent(op, op.eg_phase);
}

inline int32_t sine(uint32_t phase, unsigned attenuation) {
    const unsigned step = static_cast<int32_t>(phase) / phase_per_sine_step;  // rounds towards zero
    return tl_table[sin_table[step % sine_steps] + attenuation];
}

// Advances an operator by n samples, and calls `sound` for those in which it is loud enough to be heard.
template <bool WithLfo, class Sound> void run_operator(ym3438_operator& state, int n, Sound sound) {
    ym3438_operator op = state;  // a copy can stay in the host's registers
    const lfo_signal& am = op.am_on ? tremolo : no_tremolo;
    const uint32_t step = op.step;
    for (int i = 0; i < n; i++) {
        op.phase += step;
        op.eg_count += op.eg_step;
        if (op.eg_count >= op.eg_end) [[unlikely]]
            end_envelope_phase(op);
        unsigned attenuation = env_curve[static_cast<unsigned>(op.eg_count) >> envelope_shift] + op.tll;
        if constexpr (WithLfo) {
            op.phase += static_cast<int32_t>(vibrato[i] * step) / 1024;
            attenuation += am[i];
        }
        if (attenuation <= quietest_audible) sound(i, op.phase, attenuation);
    }
    state = op;
}

// Operator 1 is modulated by its own last two outputs.
template <bool WithLfo> void run_first_operator(ym3438_channel& channel, signal& output, int n) {
    const int feedback = channel.feedback;
    int last = channel.op1_out, before_last = channel.op1_prev;
    run_operator<WithLfo>(channel.op[op1], n, [&](int i, uint32_t phase, unsigned attenuation) {
        if (feedback) {
            phase += (last + before_last) >> feedback;
            before_last = last;
        }
        last = sine(phase, attenuation);
        output[i] += last;
    });
    channel.op1_out = last;
    channel.op1_prev = before_last;
}

template <bool WithLfo> void run_later_operator(ym3438_channel& channel, int op, const signal& input, route to, int n) {
    signal& output = destination(to, channel);
    run_operator<WithLfo>(channel.op[op], n, [&](int i, uint32_t phase, unsigned attenuation) {
        output[i] += sine(phase + input[i], attenuation);
    });
}

// ---- Channels

void apply_lfo(int pms, int ams, int n) {
    for (int i = 0; i < n; i++) {
        vibrato[i] = (lfo_am[i] - 0x8000) * pms / 0x10000;
        tremolo[i] = lfo_am[i] * ams >> 16;
    }
}

template <bool WithLfo> void run_channel(ym3438_channel& channel, int n) {
    const auto [connect1, connect2, connect3] = algorithms[channel.algorithm];
    if constexpr (WithLfo) apply_lfo(channel.pms, channel.ams, n);
    fm_in2 = fm_in3 = fm_in4 = {};

    run_first_operator<WithLfo>(channel, destination(connect1, channel), n);
    if (connect1 == route::to_2_3_4) fm_in3 = fm_in4 = fm_in2;
    run_later_operator<WithLfo>(channel, op2, fm_in2, connect2, n);
    run_later_operator<WithLfo>(channel, op3, fm_in3, connect3, n);
    run_later_operator<WithLfo>(channel, op4, fm_in4, route::out, n);
}

void run_lfo(ym3438_chip& chip, int n) {
    const uint32_t start = chip.lfo_count, step = chip.lfo_step;
    for (int i = 0; i < n; i++) lfo_am[i] = lfo_wave(start + (i + 1) * step);
    chip.lfo_count += n * step;
}

void run_dac(const ym3438_chip& chip) {
    const int level = chip.dac_data;
    for (uint32_t& sum : fm_out[chip.ch[channel_6].pan]) sum += level;
}

void output_side(int pan, int16_t* buffer, int n) {
    for (int i = 0; i < n; i++) {
        const int sum = static_cast<int32_t>(fm_out[pan][i] + fm_out[pan_both][i]) >> 13;
        buffer[i] = static_cast<int16_t>(std::clamp(sum, -0x8000, 0x7FFF));
    }
}

void render_block(ym3438_chip& chip, int16_t* left, int16_t* right, int n) {
    fm_out = {};
    if (chip.lfo_step) run_lfo(chip, n);
    for (int c = 0; c <= channel_6; c++) {
        ym3438_channel& channel = chip.ch[c];
        if (c == channel_6 && chip.dac_enable) run_dac(chip);
        else if (chip.lfo_step && (channel.pms || channel.ams)) run_channel<true>(channel, n);
        else run_channel<false>(channel, n);
    }
    output_side(pan_left, left, n);
    output_side(pan_right, right, n);
}

}  // namespace

void ym3438_update(int chip, std::array<int16_t*, 2> buffers, int n) {
    ym3438_chip& state = ym3438_chips[chip];
    for (int c = 0; c <= channel_6; c++)
        if (state.ch[c].op[op1].step == refresh_requested) refresh_channel(state, c);
    for (int done = 0; done < n; done += block_length)
        render_block(state, buffers[0] + done, buffers[1] + done, std::min(n - done, block_length));
}

}  // namespace tavok
