/*
 * Mixes the voices that a caller has set up and hands the result to the pacing code. The caller
 * lists the devices, opens one and then opens the voices; waves are created, filled, and primed
 * into voices before these start. AUpdateAudio then does the playing: it waits for frames to fall
 * due, adds up the voices and scales the sum to 16 bits. All calls share the global state here
 * without a lock, so they must not overlap.
 */
#include "platform/sound_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <new>

#include "common/bytes.h"
#include "platform/pacing.h"
#include "platform/sound_card.h"
#include "platform/voice.h"

namespace tavok {
namespace {

constexpr uint16_t device_format = format_16_bits | format_stereo | format_filter;
constexpr int lowest_rate = 4000;
constexpr int longest_mix = 4096;  // in frames
constexpr double least_updates_per_second = 200;

// The bytes that the caller writes, and the samples that the voices play.
struct wave_data {
    std::vector<uint8_t> bytes;
    // Shared with the voices primed with it, so a voice can play on after ADestroyAudioData.
    std::shared_ptr<voice_wave> wave;
};

std::vector<sound_device> devices;
int output_rate;  // 0 while no device is open
int master_volume = full_master_volume;

std::map<uint32_t, wave_data> waves;
uint32_t last_wave_handle;
std::vector<voice> voices;

size_t sample_bytes(const AUDIOWAVE& wave) { return wave.wFormat & format_16_bits ? 2 : 1; }

// An update ends, when it can, just as a looping voice enters the next twelfth of its loop. A caller that streams
// through two, three or four blocks then gets each one the moment that it is free.
int frames_to_mix() {
    constexpr int marks_per_loop = 12;
    // Waits for `least` frames and takes no more than `most`. At 44100 Hz, a voice with a loop of
    // 1200 samples, a frequency of 22050 and position 130 has a spacing of 100 and a step of 0.5.
    // The next mark, 200, is 140 frames away, so `least` falls from 220.5 to 140, and `most`
    // becomes 200, the frames from one mark to the next.
    double least = output_rate / least_updates_per_second, most = longest_mix;
    for (const voice& each : voices) {
        if (!each.playing || each.wave->loop_length() == 0 || each.frequency == 0) continue;
        const double step = static_cast<double>(each.frequency) / output_rate;
        const double spacing = static_cast<double>(each.wave->loop_length()) / marks_per_loop;
        least = std::min(least, std::ceil((spacing - std::fmod(each.position, spacing)) / step));
        most = std::min(most, std::ceil(spacing / step));
    }
    return std::min(wait_for_frames(static_cast<int>(least)), static_cast<int>(most));
}

int16_t output_sample(float level) {
    // Clamping comes after scaling, so a sum that is too loud flattens instead of wrapping: 40000
    // at full volume gives 32767.
    const long scaled = std::lrint(level * static_cast<float>(master_volume) / full_master_volume);
    return static_cast<int16_t>(std::clamp(scaled, -0x8000L, 0x7FFFL));
}

}  // namespace

// ---- Devices

int AInitialize() {
    devices = list_sound_devices();
    return kit_ok;
}

int AGetAudioNumDevs() { return static_cast<int>(devices.size()); }

int AGetAudioDevCaps(uint32_t device, AUDIOCAPS& caps) {
    if (device >= devices.size()) return kit_error;
    caps = {.wProductId = static_cast<uint16_t>(device), .szProductName = {}, .dwFormats = device_format};
    std::snprintf(caps.szProductName.data(), caps.szProductName.size(), "%s", devices[device].name.c_str());
    return kit_ok;
}

int AOpenAudio(AUDIOINFO& info) {
    // One device at a time: a second open fails until ACloseAudio. Before AInitialize the list is
    // empty, so opening fails too.
    if (output_rate != 0 || info.nDeviceId >= devices.size()) return kit_error;
    output_rate = start_playing(devices[info.nDeviceId], std::max<int>(info.nSampleRate, lowest_rate));
    if (output_rate == 0) return kit_error;
    info.wFormat = device_format;
    // The card may have accepted another rate than was asked for, so the caller must read this
    // back.
    info.nSampleRate = output_rate;
    return kit_ok;
}

void ACloseAudio() {
    stop_playing();
    output_rate = 0;
}

// Sleeps in frames_to_mix until enough frames are due, so a loop that calls this is held to the
// pace of the sound.
void AUpdateAudio() {
    static std::array<mixed_frame, longest_mix> mix_buffer;
    static std::array<card_frame, longest_mix> output;
    if (output_rate == 0) return;

    const auto mix = std::span(mix_buffer).first(frames_to_mix());
    std::ranges::fill(mix, mixed_frame{});
    for (voice& each : voices) mix_voice(each, output_rate, mix);
    std::ranges::transform(mix, output.begin(), [](mixed_frame frame) {
        return card_frame{output_sample(frame.left), output_sample(frame.right)};
    });
    play_frames(std::span(output).first(mix.size()));
}

void ASetAudioMixerValue(int which, int value) {
    if (which == mixer_master_volume) master_volume = std::clamp(value, 0, full_master_volume);
}

// ---- Waves

int ACreateAudioData(AUDIOWAVE& wave) {
    const bool loops = wave.wFormat & format_loop;
    // Lengths and loop points arrive in bytes and are halved below for 16-bit waves: a loop end of
    // 8000 becomes sample 4000.
    if (wave.dwLength == 0 || (loops && (wave.dwLoopStart > wave.dwLoopEnd || wave.dwLoopEnd > wave.dwLength)))
        return kit_error;
    try {
        wave_data data{std::vector<uint8_t>(wave.dwLength), std::make_shared<voice_wave>()};
        data.wave->samples.resize(wave.dwLength / sample_bytes(wave));
        if (loops) {
            data.wave->loop_start = wave.dwLoopStart / sample_bytes(wave);
            data.wave->loop_end = wave.dwLoopEnd / sample_bytes(wave);
        }
        wave.dwHandle = ++last_wave_handle;
        // Moving the vector keeps its buffer, and a map does not move its entries, so lpData stays
        // valid until ADestroyAudioData.
        wave.lpData = (waves[wave.dwHandle] = std::move(data)).bytes.data();
        return kit_ok;
    } catch (const std::bad_alloc&) {
        return kit_error;
    }
}

void ADestroyAudioData(AUDIOWAVE& wave) {
    waves.erase(wave.dwHandle);
    wave.lpData = nullptr;
}

// What the caller writes through lpData is not heard until this converts it to samples. Offset and
// count are in bytes: for a 16-bit wave, offset 4 and count 6 renew samples 2 to 4. An 8-bit
// sample becomes the high byte, so 0x40 gives 0x4000.
void AWriteAudioData(const AUDIOWAVE& wave, uint32_t offset, uint32_t count) {
    const auto& [bytes, stored] = waves.at(wave.dwHandle);
    const size_t size = sample_bytes(wave), end = std::min(size_t{offset} + count, bytes.size()) / size;
    for (size_t n = offset / size; n < end; n++)
        stored->samples[n] = size == 2 ? load<int16_t>(&bytes[2 * n]) : static_cast<int16_t>(bytes[n] << 8);
}

// ---- Voices

int AOpenVoices(int count) {
    if (output_rate == 0 || count < 1) return kit_error;
    // Replaces all earlier voices, so handles from before must be created again.
    voices.assign(count, {});
    return kit_ok;
}

void ACloseVoices() { voices.clear(); }

int ACreateAudioVoice(voice_handle& handle) {
    const auto spare = std::ranges::find(voices, false, &voice::taken);
    if (spare == voices.end()) return kit_error;
    spare->taken = true;
    handle = static_cast<voice_handle>(spare - voices.begin());
    return kit_ok;
}

// Back to a fresh voice, whose place ACreateAudioVoice can give out again.
void ADestroyAudioVoice(voice_handle handle) { voices.at(handle) = {}; }

// Stops and rewinds the voice but keeps its volume and panning. The frequency goes back to the
// wave's own, so set another one after this call.
void APrimeVoice(voice_handle handle, const AUDIOWAVE& wave) {
    voice& primed = voices.at(handle);
    primed.playing = false;
    primed.wave = waves.at(wave.dwHandle).wave;
    primed.position = 0;
    primed.frequency = wave.nSampleRate;
}

// A voice without a wave stays stopped, which is why frames_to_mix can use the wave of a playing
// voice unchecked.
void AStartVoice(voice_handle handle) { voices.at(handle).playing = voices.at(handle).wave != nullptr; }
void AStopVoice(voice_handle handle) { voices.at(handle).playing = false; }

void ASetVoiceFrequency(voice_handle handle, int rate) { voices.at(handle).frequency = std::max(rate, 0); }

void ASetVoiceVolume(voice_handle handle, int volume) {
    voices.at(handle).volume = std::clamp(volume, 0, full_voice_volume);
}

void ASetVoicePanning(voice_handle handle, int pan) { voices.at(handle).pan = std::clamp(pan, 0, pan_full_right); }

// In whole samples of the wave, not in bytes.
void AGetVoicePosition(voice_handle handle, int& position) { position = static_cast<int>(voices.at(handle).position); }

}  // namespace tavok
