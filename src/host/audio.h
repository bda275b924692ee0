// Streams of samples on the sound kit.
//
// Each voice loops over three blocks. A write waits until the block that it is to fill has been played, and that wait
// is what holds the emulation to real time while there is sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavok {

constexpr int audio_pan_left = -100, audio_pan_right = 100;

// Opens a device, or asks for one if `device` is -1, and spends a second measuring how fast it really plays. Writes
// back the rate that it accepted. Returns 0, or 1 on failure, after which the other operations do nothing.
// Choosing device 0 ends the program.
int audio_open(int& rate, int device);
void audio_close();

bool audio_is_open();

// Every block of a voice (0-15) must be as long as its first. `volume` is in percent, `bits` 8 or 16.
void audio_stream_block(int voice, std::span<const std::byte> samples, int rate, int volume, int pan, int bits);
void audio_stream_block16(int voice, std::span<const int16_t> samples, int rate, int volume, int pan);

void audio_update();

// 0 is full volume; it cannot be raised above that.
void audio_set_volume_db(int db);

}  // namespace tavok
