/*
 * Plays blocks of samples through the kit's voices and holds the caller to the speed of the card.
 * audio_open chooses a device, creates the voices and times a silent second; the measured rate
 * then corrects the frequency of each stream. A voice's first block creates its looping wave and
 * starts it, and later blocks replace the parts of the wave in turn. measured_rate doubles as the
 * sign that audio is open, so streaming, updating and closing do nothing while it is 0.
 */
#include "host/audio.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "front/options.h"
#include "platform/console.h"
#include "platform/sound_kit.h"
#include "platform/tick_clock.h"

namespace tavok {
namespace {

constexpr int voice_count = 16;
constexpr int blocks_per_wave = 3;
constexpr int silent_device = 0;

struct stream {
    voice_handle voice;
    std::optional<AUDIOWAVE> wave;  // from the first write on
    int stream_block;               // the one to fill next
};

std::array<stream, voice_count> streams;

int nominal_rate;   // that the card accepted
int measured_rate;  // that it really plays at; 0 while there is no usable card

// ---- Choosing and opening a device

std::optional<int> ask_for_device() {
    std::printf(
        "\n SELECT YOUR AUDIO DEVICE :\n\n AWE32/64 playback requires onboard DRAM,\n"
        " Sound Blaster playback is the most compatible & better for emulation\n\n");
    const int count = AGetAudioNumDevs();
    for (int device = 0; device < count; device++)
        if (AUDIOCAPS caps{}; AGetAudioDevCaps(device, caps) == kit_ok)
            std::printf("  %2d. %s\n", device, caps.szProductName.data());
    std::printf("\n");

    // Beyond nine devices one key may not be enough, so a whole number is read. Otherwise the key
    // '3' gives 3.
    if (count > 9) return read_console_number();
    const std::optional<int> key = read_console_key();
    return key ? std::optional(*key - '0') : std::nullopt;
}

bool open_device(int device, int rate) {
    AUDIOINFO info{.nDeviceId = static_cast<uint32_t>(device),
                   .wFormat = format_16_bits | format_stereo | format_filter,
                   .nSampleRate = static_cast<uint16_t>(rate)};
    if (AOpenAudio(info) != kit_ok) return false;
    nominal_rate = info.nSampleRate;

    AUDIOCAPS caps{};
    AGetAudioDevCaps(info.nDeviceId, caps);
    std::printf("Using `%s' at %d-bit %s %u Hz\n", caps.szProductName.data(), info.wFormat & format_16_bits ? 16 : 8,
                info.wFormat & format_stereo ? "stereo" : "mono", info.nSampleRate);
    return true;
}

void close_device() {
    ACloseVoices();
    ACloseAudio();
}

bool create_voices() {
    if (AOpenVoices(voice_count) != kit_ok) {
        std::printf("voices initialization failed\n");
        return false;
    }
    // Drops what an earlier run left behind, so that the next write to a voice starts a new wave.
    streams = {};
    for (int n = 0; n < voice_count; n++) {
        if (ACreateAudioVoice(streams[n].voice) != kit_ok) {
            std::printf("voice #%d creation failed\n", n);
            return false;
        }
        ASetVoicePanning(streams[n].voice, pan_centre);
    }
    return true;
}

// ---- Waves

// Primes a voice with a wave that is silent after its first bytes.
std::optional<AUDIOWAVE> prime(voice_handle voice, uint16_t format, uint32_t length, std::span<const std::byte> start) {
    AUDIOWAVE wave{};
    // Length and loop end are in bytes, as is the memory cleared below, which `start` must fit.
    // The caller owns the returned wave and has to destroy it.
    wave.dwLength = wave.dwLoopEnd = length;
    wave.nSampleRate = nominal_rate;
    wave.wFormat = format;
    if (ACreateAudioData(wave) != kit_ok) return std::nullopt;

    std::memset(wave.lpData, 0, length);
    std::ranges::copy(start, reinterpret_cast<std::byte*>(wave.lpData));
    AWriteAudioData(wave, 0, length);
    APrimeVoice(voice, wave);
    return wave;
}

int position_of(voice_handle voice) {
    int position = 0;
    AGetVoicePosition(voice, position);
    return position;
}

// ---- Measuring the card

// Returns how many ticks that really took.
int64_t play_for(int64_t ticks) {
    const int64_t start = read_tick_clock();
    int64_t passed = 0;
    // The kit is kept running during the wait. The last reading can lie past the goal, which is
    // why the caller gets the real time.
    for (; passed < ticks; passed = read_tick_clock() - start) AUpdateAudio();
    return passed;
}

// The samples that the card plays in a second, or 0 if there is no memory to find out.
int measure_one_second() {
    const voice_handle voice = streams[0].voice;
    // Format 0 is 8-bit mono, one byte a sample, so this holds three seconds. About 1.1 of them
    // are played, which leaves room for an overrun before the end.
    std::optional<AUDIOWAVE> three_seconds = prime(voice, 0, 3 * nominal_rate, {});
    if (!three_seconds) return 0;
    ASetVoiceFrequency(voice, nominal_rate);
    ASetVoiceVolume(voice, 0);
    AStartVoice(voice);

    // The first tenth of a second is left out, so that a delay in starting does not count as slow
    // playing.
    play_for(clock_ticks_per_second / 10);
    const int start = position_of(voice);
    const int64_t ticks = play_for(clock_ticks_per_second);  // the kit sleeps, so this runs over a little
    const int played = position_of(voice) - start;

    AStopVoice(voice);
    ADestroyAudioData(*three_seconds);
    // Adding half the divisor rounds to the nearest: 44150 samples in 1.001 seconds give 44106.
    return static_cast<int>((played * clock_ticks_per_second + ticks / 2) / ticks);
}

// A hiccup in that second would set the speed of the whole run, so a result that is far out has to be borne out.
int measure_rate() {
    const auto error = [](int rate) { return std::abs(rate - nominal_rate); };
    int best = measure_one_second();
    // An error of a quarter of a percent is accepted, 110 Hz at 44100. If the first try gives
    // 43900 and the second 44090, the error falls from 200 to 10 and there is no third. A result
    // of 0 means that no wave could be had, so trying again ends.
    for (int tries = 1; tries < 3 && best != 0 && error(best) > nominal_rate / 400; tries++)
        best = std::ranges::min(best, measure_one_second(), {}, error);
    return best;
}

// ---- Streaming

// The voice's frequency makes up for a card that runs fast or slow.
void start_stream(stream& target, std::span<const std::byte> samples, int rate, int bits) {
    const uint16_t format = format_loop | (bits == 8 ? 0 : format_16_bits);
    target.wave = prime(target.voice, format, blocks_per_wave * samples.size(), samples);
    if (!target.wave) return;
    // A card that really plays at 43659 Hz when set to 44100 gets 44545 for a stream of 44100,
    // which cancels the error.
    const double frequency = static_cast<double>(rate) * nominal_rate / measured_rate;
    ASetVoiceFrequency(target.voice, static_cast<int>(std::min<double>(frequency, INT32_MAX)));
    AStartVoice(target.voice);
    target.stream_block = 1;
}

void continue_stream(stream& target, const AUDIOWAVE& wave, std::span<const std::byte> samples) {
    // The position counts samples, but offsets count bytes. With blocks of 735 16-bit samples,
    // block 2 starts at byte 2940, and the wait lasts while the position is from 1470 to 2204.
    const size_t sample_bytes = wave.wFormat & format_16_bits ? 2 : 1, offset = target.stream_block * samples.size();
    const auto block_is_playing = [&] {
        const size_t at = position_of(target.voice) * sample_bytes;
        return at >= offset && at < offset + samples.size();
    };
    while (block_is_playing()) AUpdateAudio();

    std::memcpy(wave.lpData + offset, samples.data(), samples.size());
    AWriteAudioData(wave, offset, samples.size());
    target.stream_block = (target.stream_block + 1) % blocks_per_wave;
}

}  // namespace

int audio_open(int& rate, int device) {
    // Cleared first, so that an early return leaves the audio closed.
    measured_rate = 0;
    if (AInitialize() != kit_ok) return 1;
    const std::optional<int> chosen = device == ask_for_sound_card ? ask_for_device() : device;
    if (chosen == silent_device) std::exit(EXIT_SUCCESS);
    if (!chosen || !open_device(*chosen, rate)) return 1;

    if (create_voices()) {
        rate = nominal_rate;
        measured_rate = measure_rate();
    }
    // The rate is still 0 if the voices or the measurement failed. The device must then be given
    // back here, since audio_close would return at once.
    if (!audio_is_open()) {
        close_device();
        return 1;
    }
    audio_set_volume_db(0);
    return 0;
}

void audio_close() {
    if (!audio_is_open()) return;
    for (stream& each : streams) {
        // The voice is stopped and destroyed before the data that it plays from.
        AStopVoice(each.voice);
        ADestroyAudioVoice(each.voice);
        if (each.wave) ADestroyAudioData(*each.wave);
    }
    close_device();
    measured_rate = 0;
}

bool audio_is_open() { return measured_rate != 0; }

void audio_stream_block(int voice, std::span<const std::byte> samples, int rate, int volume, int pan, int bits) {
    if (!audio_is_open() || voice < 0 || voice >= voice_count) return;
    stream& target = streams[voice];
    // Rate and bits count only for a voice's first block, while volume and pan are applied on each
    // call.
    if (target.wave) continue_stream(target, *target.wave, samples);
    else start_stream(target, samples, rate, bits);

    ASetVoiceVolume(target.voice, volume * full_voice_volume / 100);
    // Maps -100 to 0, 0 to half of pan_full_right and 100 to the whole of it.
    ASetVoicePanning(target.voice, (pan - audio_pan_left) * pan_full_right / (audio_pan_right - audio_pan_left));
}

void audio_stream_block16(int voice, std::span<const int16_t> samples, int rate, int volume, int pan) {
    audio_stream_block(voice, std::as_bytes(samples), rate, volume, pan, 16);
}

void audio_update() {
    if (audio_is_open()) AUpdateAudio();
}

void audio_set_volume_db(int db) {
    constexpr double one_decibel = 1.122018454;
    float volume = full_master_volume;
    // Each step divides by the twentieth root of ten, so -6 leaves about half. Stopping below 1
    // bounds the loop, as the cast gives 0 from there on.
    for (; db < 0 && volume >= 1; db++) volume = static_cast<float>(volume / one_decibel);
    ASetAudioMixerValue(mixer_master_volume, static_cast<int>(volume));
}

}  // namespace tavok
