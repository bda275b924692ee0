// The YM3438's state, which the registers write and the synthesis reads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "sound/ym3438.h"
#include "sound/ym3438_tables.h"

namespace tavok::fm {

// Operators 1-4 as elements of a channel, which holds them in the order of their registers.
constexpr int op1 = 0, op2 = 2, op3 = 1, op4 = 3;

constexpr int channel_3 = 2, channel_6 = 5;

// Values of `pan`
constexpr int pan_right = 1, pan_left = 2, pan_both = 3;

// Register 0x27
constexpr uint8_t special_frequencies = 0xC0;  // either bit: channel 3's operators each have their own
constexpr uint8_t csm_mode = 0x80;             // timer A keys channel 3

// As operator 1's `step`, asks for the channel's steps to be worked out again before its next sample.
constexpr int refresh_requested = -1;

enum class envelope_phase : uint8_t { attack, decay_1, decay_2, release };

struct envelope_rate {
    const int* row;  // steps by key scale
    int step;        // at the operator's `ksr`
};

struct ym3438_operator {
    const int* detune;  // a row of dt_table
    int mul;
    uint32_t phase;
    int step;

    int tl;
    int tll;  // the total level in force; in CSM mode channel 3 takes a new one only when timer A keys it
    bool am_on;
    uint8_t ssg_eg;

    uint8_t ks_shift, ksr;
    envelope_rate ar, d1r, d2r, rr;
    int sl;

    envelope_phase eg_phase;
    int eg_count, eg_end, eg_step;
};

struct frequency {
    uint32_t fc;   // the phase step at a multiple of one half
    uint8_t fn_h;  // block and high bits, latched until the low byte is written
    uint8_t kcode;
};

struct ym3438_channel {
    std::array<ym3438_operator, 4> op;
    frequency pitch;
    uint8_t pan;
    uint8_t algorithm;
    uint8_t feedback;  // a right shift, or 0 for none
    int op1_out, op1_prev;
    int pms, ams;
};

struct ym3438_chip {
    int index;
    int clock, rate;
    step_tables steps;

    uint8_t address, address2;
    uint8_t mode, status;
    bool irq;
    ym3438_irq_handler irq_handler;

    int timer_a, timer_b;
    std::array<int, 2> timer_count;  // 0 while stopped
    ym3438_timer_handler timer_handler;

    uint32_t lfo_count, lfo_step;
    std::array<ym3438_channel, 6> ch;
    std::array<frequency, 3> ch3_pitch;
    bool dac_enable;
    int dac_data;
};

inline std::unique_ptr<ym3438_chip[]> ym3438_chips;

inline void enter_phase(ym3438_operator& op, envelope_phase phase, int count, int end, int step) {
    op.eg_phase = phase;
    op.eg_count = count;
    op.eg_end = end;
    op.eg_step = step;
}

// An envelope that has run out keeps its phase, so after a second decay a key must go off before it can go on.
inline void fall_silent(ym3438_operator& op, envelope_phase phase) {
    enter_phase(op, phase, envelope_silent, envelope_silent + 1, 0);
}

}  // namespace tavok::fm
