// The board's three sound chips together: their set-up, and one frame of their mixed output.
//
// The chips take the 68000's writes as they come and are rendered after the frame, so every write is heard from the
// frame's first sample.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tavok {

constexpr int frames_per_second = 60;
constexpr int lowest_sound_rate = 1000, highest_sound_rate = 192000;

// The uPD7759's samples
inline std::array<uint8_t, 0x80000> sample_rom;

// The chips exist, and may be written to and rendered.
inline bool sound_enabled;

inline int sound_rate;
inline int samples_per_frame;
inline std::vector<int16_t> mix_left, mix_right;

// The chips that are mixed in. The others run on unheard.
constexpr uint32_t fm_channel = 0x01, psg_channel = 0x02, adpcm_channel = 0x04, all_channels = 0xFFFFFFFF;
inline uint32_t channel_mask = all_channels;

// False if the rate is out of range or memory is short. A rate of 0 asks for no sound, and succeeds.
bool board_sound_init(int rate);
void board_sound_shutdown();

// Renders the next frame of every chip into mix_left and mix_right. Needs sound_enabled.
void render_sound_frame();

}  // namespace tavok
