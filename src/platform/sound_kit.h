// The sound kit: voices that play mono waves at any rate, volume and pan, mixed for one 16-bit stereo device.
//
// Device 0 is silence, device 1 is ALSA's default, and the machine's cards follow. The kit has no thread: voices move
// only inside AUpdateAudio. Operations that can fail return `kit_ok` or `kit_error`.
#pragma once

#include <array>
#include <cstdint>

namespace tavok {

constexpr int kit_ok = 0, kit_error = 1;

// Bits of wFormat. Samples are signed.
constexpr uint16_t format_16_bits = 0x0001;  // else 8
constexpr uint16_t format_loop = 0x0010;
constexpr uint16_t format_stereo = 0x0100;
constexpr uint16_t format_filter = 0x4000;  // interpolate between samples, which this kit always does

constexpr int full_voice_volume = 64;
constexpr int pan_centre = 128, pan_full_right = 255;
constexpr int mixer_master_volume = 1;  // the one value of ASetAudioMixerValue
constexpr int full_master_volume = 256;

struct AUDIOINFO {
    uint32_t nDeviceId;
    uint16_t wFormat;
    uint16_t nSampleRate;
};

struct AUDIOCAPS {
    uint16_t wProductId;
    std::array<char, 30> szProductName;
    uint32_t dwFormats;  // the bits of wFormat that the device has
};

struct AUDIOWAVE {
    uint8_t* lpData;  // this and dwHandle are set by ACreateAudioData
    uint32_t dwHandle;
    uint32_t dwLength, dwLoopStart, dwLoopEnd;  // in bytes
    uint16_t nSampleRate;
    uint16_t wFormat;
};

using voice_handle = int;

// ---- Devices

int AInitialize();
int AGetAudioNumDevs();
int AGetAudioDevCaps(uint32_t device, AUDIOCAPS& caps);

// Writes back the format and the rate that were set.
int AOpenAudio(AUDIOINFO& info);
void ACloseAudio();

// Mixes the frames that are due, after a sleep of a few milliseconds if there are next to none. A looping voice moves
// by no more than a small part of its loop, so a caller that streams through one sees every part go by.
void AUpdateAudio();

void ASetAudioMixerValue(int which, int value);

// ---- Waves

int ACreateAudioData(AUDIOWAVE& wave);
void ADestroyAudioData(AUDIOWAVE& wave);

// Makes bytes that were changed at lpData heard.
void AWriteAudioData(const AUDIOWAVE& wave, uint32_t offset, uint32_t count);

// ---- Voices

int AOpenVoices(int count);
void ACloseVoices();
int ACreateAudioVoice(voice_handle& handle);
void ADestroyAudioVoice(voice_handle handle);

// Attaches a wave, stopped at its start and at its own rate.
void APrimeVoice(voice_handle handle, const AUDIOWAVE& wave);
void AStartVoice(voice_handle handle);
void AStopVoice(voice_handle handle);

void ASetVoiceFrequency(voice_handle handle, int rate);
void ASetVoiceVolume(voice_handle handle, int volume);
void ASetVoicePanning(voice_handle handle, int pan);

// In samples. Nothing before the position is read again until the wave loops.
void AGetVoicePosition(voice_handle handle, int& position);

}  // namespace tavok
