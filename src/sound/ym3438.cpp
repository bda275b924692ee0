// What writes, resets and timers do to the YM3438's state.
#include "sound/ym3438.h"

#include <new>

#include "sound/ym3438_state.h"

namespace tavok {

using namespace fm;

namespace {

constexpr int prescaler = 144;  // clocks per sample of the chip's own, and per count of a timer
constexpr int second_half = 0x100;
constexpr int timer_a = 0, timer_b = 1;

// Register 0x27. Timer B's bit is the one above timer A's, here and in the status.
constexpr uint8_t load_timer = 0x01, enable_flag = 0x04, clear_flag = 0x10;

// ---- Keys

void key_on(ym3438_operator& op) {
    // A key that is already down is left alone, so writing it again does not restart the wave or
    // the attack.
    if (op.eg_phase != envelope_phase::release) return;
    op.phase = 0;
    enter_phase(op, envelope_phase::attack, attack_start, decay_start, op.ar.step);
}

void key_off(ym3438_operator& op) {
    if (op.eg_phase == envelope_phase::release) return;
    // Out of an attack, the release starts at the point of the decay that is equally loud.
    const int count = op.eg_count >= decay_start
                          ? op.eg_count
                          : decay_start + (env_curve[op.eg_count >> envelope_shift] << envelope_shift);
    enter_phase(op, envelope_phase::release, count, envelope_silent, op.rr.step);
}

void write_keys(ym3438_chip& chip, uint8_t value) {
    // Bits 0-1 pick a channel of a half and bit 2 the half: 0xF5 keys on all four operators of
    // ch[4]. The value 3 names no channel.
    if ((value & 3) == 3) return;
    ym3438_channel& channel = chip.ch[(value & 3) + (value & 4 ? 3 : 0)];
    uint8_t bit = 0x10;
    for (const int n : {op1, op2, op3, op4}) {
        if (value & bit) key_on(channel.op[n]);
        else key_off(channel.op[n]);
        bit <<= 1;
    }
}

// ---- Timers

// The interrupt line is up while either flag is.
void set_status(ym3438_chip& chip, uint8_t status) {
    chip.status = status;
    // The handler is called when the line changes, so a second flag raised while one is up does
    // not call it again.
    if (chip.irq == (status != 0)) return;
    chip.irq = !chip.irq;
    if (chip.irq_handler) chip.irq_handler(chip.index, chip.irq);
}

void set_timer(ym3438_chip& chip, int timer, int count) {
    // The count doubles as the running mark: 0 is a stopped timer, and the handler is told 0 to
    // stop it. At 7670442 Hz a count lasts 18.8 microseconds.
    chip.timer_count[timer] = count;
    const double timer_base = static_cast<double>(prescaler) / chip.clock;
    if (chip.timer_handler) chip.timer_handler(chip.index, timer, count, timer_base);
}

void start_timer(ym3438_chip& chip, int timer) {
    // A larger register value is a shorter time: 1000 gives timer A 24 counts, and 200 gives timer
    // B 896. Neither result can be 0, which would read as stopped.
    set_timer(chip, timer, timer == timer_a ? 1024 - chip.timer_a : (256 - chip.timer_b) * 16);
}

void write_timer_control(ym3438_chip& chip, uint8_t value) {
    chip.mode = value;
    for (const int timer : {timer_b, timer_a})
        if (value & clear_flag << timer) set_status(chip, chip.status & ~(1 << timer));
    for (const int timer : {timer_b, timer_a}) {
        // A timer that already runs is not reloaded, so a write that clears a flag and keeps the
        // load bit does not disturb its timing.
        const bool wanted = value & load_timer << timer, running = chip.timer_count[timer] != 0;
        if (wanted && !running) start_timer(chip, timer);
        if (running && !wanted) set_timer(chip, timer, 0);
    }
}

// ---- Registers

void ym3438_write_mode(ym3438_chip& chip, int r, uint8_t value) {
    switch (r) {
    case 0x22: chip.lfo_step = value & 0x08 ? chip.steps.lfo_steps[value & 7] : 0; break;
    // Timer A's ten bits come in two writes: 0xFA here and 0 in 0x25 make 1000. A running timer
    // uses them from its next start.
    case 0x24: chip.timer_a = (chip.timer_a & 0x003) | value << 2; break;
    case 0x25: chip.timer_a = (chip.timer_a & 0x3FC) | (value & 3); break;
    case 0x26: chip.timer_b = value; break;
    case 0x27: write_timer_control(chip, value); break;
    case 0x28: write_keys(chip, value); break;
    case 0x2A: chip.dac_data = (value - 0x80) * (1 << 19); break;
    case 0x2B: chip.dac_enable = value & 0x80; break;
    default: break;
    }
}

void request_refresh(ym3438_channel& channel) { channel.op[op1].step = refresh_requested; }

// The row of a five-bit rate.
const int* rate_row(const rate_table& table, uint8_t value) {
    // Rows overlap, two entries apart: rate 10 with a ksr of 3 reads entry 23. Rate 0 has a row of
    // its own.
    const size_t rate = value & 0x1F;
    return rate == 0 ? rate_zero.data() : &table[2 * rate];
}

// Sets the rate of one envelope phase, at once if the operator is in it.
void set_rate(ym3438_operator& op, envelope_phase phase, envelope_rate& rate, const int* row) {
    rate = {row, row[op.ksr]};
    if (op.eg_phase == phase) op.eg_step = rate.step;
}

void write_operator(ym3438_chip& chip, int c, int r, uint8_t value) {
    const step_tables& steps = chip.steps;
    ym3438_operator& op = chip.ch[c].op[r >> 2 & 3];
    switch (r & 0xF0) {
    case 0x30:
        op.mul = mul_table[value & 15];
        op.detune = steps.dt_table[value >> 4 & 7].data();
        request_refresh(chip.ch[c]);
        break;
    case 0x40:
        // Spreads seven bits over 0 to 4095: 127 * 129 / 4 is 4095.
        op.tl = (value & 0x7F) * 129 / 4;
        // In CSM mode, channel_3's new level waits in tl until timer A runs out and
        // ym3438_timer_over copies it.
        if (c != channel_3 || !(chip.mode & csm_mode)) op.tll = op.tl;
        break;
    case 0x50:
        op.ks_shift = 3 - (value >> 6);
        set_rate(op, envelope_phase::attack, op.ar, rate_row(steps.ar_table, value));
        request_refresh(chip.ch[c]);
        break;
    case 0x60:
        op.am_on = value & 0x80;
        set_rate(op, envelope_phase::decay_1, op.d1r, rate_row(steps.dr_table, value));
        break;
    case 0x70: set_rate(op, envelope_phase::decay_2, op.d2r, rate_row(steps.dr_table, value)); break;
    case 0x80:
        op.sl = sl_table[value >> 4];
        // The four-bit rate is widened to an odd five-bit one, 0 to 1 and 15 to 31, so a release
        // never gets the row of rate 0.
        set_rate(op, envelope_phase::release, op.rr, rate_row(steps.dr_table, (value & 15) * 2 + 1));
        break;
    case 0x90: op.ssg_eg = value & 15; break;
    default: break;
    }
}

void set_frequency(const ym3438_chip& chip, frequency& pitch, uint8_t low_byte) {
    // With fn_h at 0x22 and a low byte of 0x69, the number is 0x269 and the block 4, so fc is the
    // table's entry shifted right by 3.
    const int number = (pitch.fn_h & 7) << 8 | low_byte, block = pitch.fn_h >> 3;
    pitch.kcode = block * 4 + key_scale_table[number >> 7];
    pitch.fc = chip.steps.fn_table[number] >> (7 - block);
}

void write_channel(ym3438_chip& chip, int c, int r, uint8_t value) {
    ym3438_channel& channel = chip.ch[c];
    switch (r & 0xFC) {
    case 0xA0:
        set_frequency(chip, channel.pitch, value);
        request_refresh(channel);
        break;
    // Held until the low byte arrives, so the high bits must be written first.
    case 0xA4: channel.pitch.fn_h = value & 0x3F; break;
    case 0xA8:
        if (r & second_half) break;
        set_frequency(chip, chip.ch3_pitch[c], value);
        request_refresh(chip.ch[channel_3]);
        break;
    case 0xAC:
        if (!(r & second_half)) chip.ch3_pitch[c].fn_h = value & 0x3F;
        break;
    case 0xB0:
        channel.feedback = value & 0x38 ? 9 - (value >> 3 & 7) : 0;
        channel.algorithm = value & 7;
        break;
    case 0xB4:
        channel.pms = static_cast<int>(pms_table[value & 7] * 0.00125 * 1024);
        channel.ams = ams_table[value >> 4 & 3];
        channel.pan = value >> 6;
        break;
    default: break;
    }
}

void ym3438_write_reg(ym3438_chip& chip, int r, uint8_t value) {
    if ((r & 3) == 3) return;
    const int c = (r & 3) + (r & second_half ? 3 : 0);
    if ((r & 0xFF) < 0xA0) write_operator(chip, c, r, value);
    else write_channel(chip, c, r, value);
}

void ym3438_reset_channels(ym3438_chip& chip) {
    for (ym3438_channel& channel : chip.ch)
        for (ym3438_operator& op : channel.op) fall_silent(op, envelope_phase::release);

    // Downwards, so that each frequency's latch is clear before its low byte is written.
    for (int r = 0xB6; r >= 0x30; r--)
        for (const int half : {0, second_half}) ym3438_write_reg(chip, half + r, r >= 0xB4 ? pan_both << 6 : 0);
}

}  // namespace

int ym3438_init(int count, int clock, int rate, ym3438_timer_handler timer_handler, ym3438_irq_handler irq_handler) {
    if (ym3438_chips) return -1;
    ym3438_chips.reset(new (std::nothrow) ym3438_chip[count]());
    if (!ym3438_chips) return -1;

    ym3438_build_level_tables();
    for (int n = 0; n < count; n++) {
        ym3438_chip& chip = ym3438_chips[n];
        chip.index = n;
        chip.clock = clock;
        chip.rate = rate;
        chip.timer_handler = timer_handler;
        chip.irq_handler = irq_handler;
        ym3438_reset(n);
    }
    return 0;
}

void ym3438_shutdown() { ym3438_chips.reset(); }

void ym3438_reset(int chip) {
    ym3438_chip& state = ym3438_chips[chip];
    // Comes before the channel writes, which take steps and row pointers from these tables. The
    // ratio is chip samples per output sample, 1.208 for 7670442 Hz and 44100 Hz; a rate of 0
    // gives 0 instead of a division by zero.
    ym3438_build_rate_tables(state.steps, state.rate ? static_cast<double>(state.clock) / state.rate / prescaler : 0);
    // Clears both flags and, having no load bits, stops any running timer through its handler. It
    // leaves the clear bits in mode, hence the zero after it.
    write_timer_control(state, clear_flag << timer_a | clear_flag << timer_b);
    state.mode = 0;
    state.timer_a = state.timer_b = 0;
    state.lfo_step = 0;
    state.dac_enable = false;
    ym3438_reset_channels(state);
}

int ym3438_write(int chip, int port, uint8_t data) {
    ym3438_chip& state = ym3438_chips[chip];
    switch (port & 3) {
    case 0: state.address = data; break;
    case 1:
        // Registers below 0x30 belong to the whole chip and are reached through the first pair of
        // ports; from the second pair, write_operator ignores them.
        if (state.address < 0x30) ym3438_write_mode(state, state.address, data);
        else ym3438_write_reg(state, state.address, data);
        break;
    case 2: state.address2 = data; break;
    default: ym3438_write_reg(state, second_half + state.address2, data);
    }
    return state.irq;
}

int ym3438_timer_over(int chip, int timer) {
    ym3438_chip& state = ym3438_chips[chip];
    timer = timer == timer_a ? timer_a : timer_b;
    // The flag is raised only if enabled, but the timer starts again either way, with the
    // register's present value.
    if (state.mode & enable_flag << timer) set_status(state, state.status | 1 << timer);
    start_timer(state, timer);
    // Timer A keys channel_3 by itself in CSM mode. Operators still held get their new level, but
    // key_on does not restart them.
    if (timer == timer_a && state.mode & csm_mode)
        for (ym3438_operator& op : state.ch[channel_3].op) {
            op.tll = op.tl;
            key_on(op);
        }
    return state.irq;
}

uint8_t ym3438_read_status(int chip, int /*port*/) { return ym3438_chips[chip].status; }

}  // namespace tavok
