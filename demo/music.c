// The YM3438: eight bars for flute, its echo, harp, bass and two strings; or the storm's one long chord.
#include "audio.h"

// Plays the score or the storm chord on six FM channels, a frame at a time. play_music compares
// what is wanted with `playing` and, on a change, loads every channel's instrument; for the tune
// it then moves the step counters on. Notes come from note_at, which derives all six parts from
// one step number, and reach the chip through start_note and the register writers below it.
enum { flute, echo, harp, bass, low_strings, high_strings, channels };

// Registers
enum { lfo = 0x22, keys = 0x28 };
// Bases, to which write_channel adds the channel's place in its half of the chip, 0 to 2.
enum { first_operator = 0x30, frequency = 0xA0, block = 0xA4, algorithm = 0xB0, output = 0xB4 };
enum { lfo_at_5_hz = 0x09, all_keys = 0xF0 };
enum { on_left = 0x80, on_right = 0x40, centre = 0xC0, tremolo = 0x10, vibrato = 0x03 };

// ---- Instruments

struct patch {
    // The low three bits are 4 in every patch here: operator 1 modulates 2, and 3 modulates 4. The
    // first two rows below are thus the modulators, which set the timbre, and the last two are
    // what is heard.
    uint8_t feedback_and_algorithm;
    // Operators 1, 3, 2 and 4: detune and multiple, level, attack, first decay, second decay, sustain and release
    uint8_t operators[4][6];
};

// clang-format off
static const struct patch flute_patch = {0x2C, {{0x02, 44, 18, 4, 0, 0x26}, {0x31, 42, 16, 3, 0, 0x16},
                                                {0x01, 12, 17, 4, 2, 0x18}, {0x71, 20, 15, 3, 2, 0x18}}};
// Levels attenuate, so the larger numbers make this quieter than the flute.
static const struct patch echo_patch = {0x04, {{0x02, 52, 18, 4, 0, 0x26}, {0x31, 50, 16, 3, 0, 0x16},
                                               {0x31, 25, 15, 4, 2, 0x18}, {0x71, 32, 14, 3, 2, 0x18}}};
static const struct patch harp_patch = {0x04, {{0x01, 36, 31, 12, 6, 0x46}, {0x07, 50, 31, 16, 8, 0x76},
                                               {0x01, 15, 28, 11, 9, 0x3A}, {0x32, 28, 28, 13, 9, 0x4A}}};
static const struct patch bass_patch = {0x1C, {{0x01, 30, 28, 8, 3, 0x36}, {0x01, 40, 28, 9, 3, 0x36},
                                               {0x01, 10, 24, 6, 4, 0x28}, {0x02, 24, 24, 7, 4, 0x28}}};
// With both decays at 0, a note holds its full level until its key is let go.
static const struct patch strings_patch = {0x34, {{0x31, 34, 12, 0, 0, 0x05}, {0x71, 36, 12, 0, 0, 0x05},
                                                  {0x31, 26, 10, 0, 0, 0x08}, {0x71, 26, 10, 0, 0, 0x08}}};
// The 0x80 in the first decay lets the LFO's tremolo act on the operator; without it the tremolo
// bit of the channel would do nothing.
static const struct patch storm_patch = {0x34, {{0x31, 26, 31, 0x80, 0, 0x0F}, {0x72, 30, 31, 0x80, 0, 0x0F},
                                                {0x31, 21, 31, 0x80, 0, 0x0F}, {0x71, 21, 31, 0x80, 0, 0x0F}}};
// clang-format on

static const struct {
    const struct patch* patch;
    uint8_t output;
} band[channels] = {
    [flute] = {&flute_patch, centre | vibrato},
    [echo] = {&echo_patch, on_right | vibrato},
    [harp] = {&harp_patch, centre},
    [bass] = {&bass_patch, centre},
    [low_strings] = {&strings_patch, on_left},
    [high_strings] = {&strings_patch, on_right},
};

// ---- The score. A note is its octave in the high nibble and its semitone in the low.

enum { c, c_sharp, d, d_sharp, e, f, f_sharp, g, g_sharp, a, a_sharp, b };
// 0 can stand for `hold` because the lowest octave used is 2, so no note is 0.
enum { o2 = 0x20, o3 = 0x30, o4 = 0x40, o5 = 0x50, hold = 0 };
enum { bars = 8, steps_per_bar = 8, steps = bars * steps_per_bar, frames_per_step = 18, echo_steps = 3 };

// clang-format off
static const uint8_t melody[steps] = {
    o5 + e, hold,   hold,   o5 + c, o4 + a, hold,   o5 + c, o5 + e,
    o5 + d, hold,   hold,   o4 + b, o4 + g, hold,   hold,   hold,
    o4 + b, hold,   o5 + d, o5 + e, o5 + g, hold,   o5 + e, o5 + d,
    o5 + e, hold,   hold,   hold,   o5 + c, hold,   o4 + a, o5 + c,
    o5 + f, hold,   hold,   o5 + e, o5 + d, hold,   o4 + a, hold,
    o4 + b, hold,   o5 + d, hold,   o5 + g, hold,   o5 + f, o5 + d,
    o5 + e, hold,   hold,   o5 + d, o5 + c, hold,   o4 + b, o4 + g,
    o5 + c, hold,   hold,   hold,   hold,   hold,   o4 + g, o5 + d,
};

// The bass, then four notes upwards
static const uint8_t chords[bars][5] = {
    {o2 + f, o3 + f, o3 + a, o4 + c, o4 + e}, {o2 + g, o3 + g, o3 + b, o4 + d, o4 + g},
    {o2 + e, o3 + e, o3 + g, o3 + b, o4 + d}, {o2 + a, o3 + a, o4 + c, o4 + e, o4 + g},
    {o2 + d, o3 + f, o3 + a, o4 + c, o4 + f}, {o2 + g, o3 + g, o3 + b, o4 + d, o4 + f},
    {o2 + c, o3 + g, o3 + b, o4 + e, o4 + g}, {o2 + c, o3 + e, o3 + g, o4 + c, o4 + e},
};
// clang-format on

static const uint8_t arpeggio[steps_per_bar] = {1, 2, 3, 4, 3, 4, 2, 3};
static const uint8_t storm_chord[channels] = {o2 + d, o2 + a, o3 + d, o3 + f, o3 + g_sharp, o4 + c_sharp};

// The note that a channel starts at a step, or `hold`.
static uint8_t note_at(int channel, uint16_t step) {
    // Step 13 is bar 1, beat 5, where the bass repeats its o2 + g.
    const uint8_t* chord = chords[step / steps_per_bar % bars];
    const uint16_t beat = step % steps_per_bar;
    switch (channel) {
    case flute: return melody[step % steps];
    // The cast keeps the index from going negative: step 1 gives 65534, and 65534 % 64 = 62, so
    // the echo opens with the end of the melody. As 65536 is a multiple of 64, the wrap leaves no
    // jump.
    case echo: return melody[(uint16_t)(step - echo_steps) % steps];
    case harp: return chord[arpeggio[beat]];
    case bass: return beat == 0 || beat == 5 ? chord[0] : hold;
    case low_strings: return beat == 0 ? chord[2] : hold;
    default: return beat == 0 ? chord[4] : hold;
    }
}

// ---- The chip

static void fm_write(int half, uint8_t number, uint8_t value) {
    // The register number has to go out before its value.
    fm_ports[4 * half] = number;
    fm_ports[4 * half + 2] = value;
}

static void write_channel(int channel, uint8_t number, uint8_t value) {
    if (channel < 3) fm_write(0, number + channel, value);
    else fm_write(1, number + channel - 3, value);
}

// The key register exists only in the first half, and its channel numbers skip 3: channels 3 to 5
// here are 4 to 6 there.
static void set_keys(int channel, uint8_t held) { fm_write(0, keys, held | (channel < 3 ? channel : channel + 1)); }

static void start_note(int channel, uint8_t note) {
    static const uint16_t semitones[12] = {644, 682, 723, 766, 811, 859, 910, 965, 1022, 1083, 1147, 1215};
    // The octave sits above an 11-bit frequency number. For o4 + a, 4 << 11 | 1083 is 0x243B,
    // written as 0x24 and then 0x3B.
    const uint16_t pitch = note >> 4 << 11 | semitones[note & 15];
    // The high byte goes first, as the chip holds it back until the low byte arrives and then
    // takes both.
    write_channel(channel, block, pitch >> 8);
    write_channel(channel, frequency, pitch);
    // An attack starts only if the key was up, so whoever calls this must have let the last note
    // go.
    set_keys(channel, all_keys);
}

static void set_instrument(int channel, const struct patch* patch, uint8_t outputs) {
    // Lets go of what still sounds, such as the storm chord, which nothing else ends.
    set_keys(channel, 0);
    for (int op = 0; op < 4; op++)
        for (int n = 0; n < 6; n++) write_channel(channel, first_operator + 16 * n + 4 * op, patch->operators[op][n]);
    write_channel(channel, algorithm, patch->feedback_and_algorithm);
    write_channel(channel, output, outputs);
}

// ---- Playing

static enum { nothing, the_tune, the_storm } playing;
static uint16_t tune_step, step_frame;

static void start_storm(void) {
    for (int channel = 0; channel < channels; channel++) {
        set_instrument(channel, &storm_patch, centre | tremolo | vibrato);
        start_note(channel, storm_chord[channel]);
    }
    playing = the_storm;
}

static void start_tune(void) {
    for (int channel = 0; channel < channels; channel++)
        set_instrument(channel, band[channel].patch, band[channel].output);
    // From zero, the advance_tune that follows in the same call starts the first notes.
    tune_step = step_frame = 0;
    playing = the_tune;
}

// A note is let go a little before the next, which would otherwise cut it off with a click.
static void advance_tune(void) {
    enum { release_frame = frames_per_step - 5 };
    for (int channel = 0; channel < channels; channel++) {
        if (step_frame == 0 && note_at(channel, tune_step) != hold) start_note(channel, note_at(channel, tune_step));
        // Looks one step ahead, so that a long note is let go only in its last step. The flute's
        // first note lasts three steps: its key goes up at frame 2 * 18 + 13 = 49, five before the
        // next note.
        if (step_frame == release_frame && note_at(channel, tune_step + 1) != hold) set_keys(channel, 0);
    }
    if (++step_frame < frames_per_step) return;
    step_frame = 0;
    tune_step++;
}

void play_music(bool storm) {
    // Happens once, since one of the two starts below changes `playing` in the same call.
    if (playing == nothing) fm_write(0, lfo, lfo_at_5_hz);
    if (storm && playing != the_storm) start_storm();
    if (!storm && playing != the_tune) start_tune();
    if (!storm) advance_tune();
}
