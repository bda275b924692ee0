// The SN76489 and the uPD7759: the buttons' sounds, and the storm's wind and thunder.
#include "audio.h"

enum { bell_sample, thunder_sample };  // as tools/samples.cpp numbers them
enum { thunder_frames = 128 };

enum { tones = 3, noise = 3, silent = 15 };
enum { latch = 0x80, attenuation = 0x10, white_noise = 0x04 };

// Both effects fade by a step every second frame, and are counted down to silence.
enum { effect_frames = 22 };
static uint8_t chirp_left, hiss_left;
static uint16_t storm_time;

static void set_loudness(int channel, uint8_t loudness) {
    psg_port = latch | channel << 5 | attenuation | (silent - loudness);
}

static void set_period(int channel, uint16_t period) {
    psg_port = latch | channel << 5 | (period & 15);
    psg_port = period >> 4;
}

static void start_noise(void) { psg_port = latch | noise << 5 | white_noise; }

static void play_storm(void) {
    if (storm_time == 0) start_noise();
    if (storm_time % thunder_frames == 0) sample_port = thunder_sample;
    const uint16_t gust = storm_time & 64 ? ~storm_time & 63 : storm_time & 63;
    for (int channel = 0; channel < tones; channel++) {
        set_period(channel, 160 + 48 * channel + gust);
        set_loudness(channel, 3);
    }
    set_loudness(noise, 7);
    storm_time++;
}

static void play_buttons(uint8_t pressed) {
    if (pressed & button_1) chirp_left = effect_frames;
    if (pressed & button_2) sample_port = bell_sample;
    if (pressed & button_3) {
        hiss_left = effect_frames;
        start_noise();
    }

    static const uint8_t chirp_periods[] = {53, 71, 85, 107};  // a chord of C, played from the end
    set_period(0, chirp_periods[chirp_left / 2 % 4]);
    set_loudness(0, chirp_left / 2);
    for (int channel = 1; channel < tones; channel++) set_loudness(channel, 0);
    set_loudness(noise, hiss_left / 2);
    if (chirp_left) chirp_left--;
    if (hiss_left) hiss_left--;
    storm_time = 0;
}

void play_effects(uint8_t pressed, bool storm) {
    if (storm) play_storm();
    else play_buttons(pressed);
}
