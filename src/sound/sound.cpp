/*
 * Sets up the three chips at one output rate and mixes them by adding samples. Each chip renders a
 * frame into buffers of its own, which are then summed per side; the PSG and ADPCM buffers are
 * mono and go equally to both. Rendering needs a successful init, which sizes the buffers.
 */
#include "sound/sound.h"

#include <algorithm>
#include <new>

#include "sound/sn76489.h"
#include "sound/upd7759.h"
#include "sound/ym3438.h"

namespace tavok {
namespace {

constexpr int fm_clock = 7'670'442;
constexpr int psg_clock = 3'579'545, psg_volume = 255;
constexpr upd7759_interface adpcm_interface{
    .num_chips = 1, .clock = 3'840'000, .volume = 50, .rom = sample_rom, .enable = 1};

std::vector<int16_t> fm_left, fm_right, psg_buffer, adpcm_buffer;

constexpr std::array buffers{&fm_left, &fm_right, &psg_buffer, &adpcm_buffer, &mix_left, &mix_right};

bool allocate_buffers() {
    try {
        for (std::vector<int16_t>* buffer : buffers) buffer->assign(samples_per_frame, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void mix_side(const std::vector<int16_t>& fm_side, std::vector<int16_t>& mixed) {
    const bool fm = channel_mask & fm_channel, psg = channel_mask & psg_channel, adpcm = channel_mask & adpcm_channel;
    for (size_t i = 0; i < mixed.size(); i++) {
        // Summed as int, so that loud chips are clipped instead of wrapping round.
        const int sum = (fm ? fm_side[i] : 0) + (psg ? psg_buffer[i] : 0) + (adpcm ? adpcm_buffer[i] : 0);
        mixed[i] = static_cast<int16_t>(std::clamp(sum, -0x8000, 0x7FFF));
    }
}

}  // namespace

bool board_sound_init(int rate) {
    if (rate == 0) return true;
    if (rate < lowest_sound_rate || rate > highest_sound_rate) return false;

    sound_rate = rate;
    // A whole number of samples, 735 at 44100 Hz. It must be set before allocate_buffers, which
    // sizes the buffers by it.
    samples_per_frame = rate / frames_per_second;
    // ym3438_init fails while its chips exist, so a second set-up needs a shutdown first.
    if (!allocate_buffers() || ym3438_init(1, fm_clock, rate, nullptr, nullptr) != 0) return false;
    sn76489_init(0, psg_clock, psg_volume, rate);
    upd7759_init(adpcm_interface, rate);
    sound_enabled = true;
    return true;
}

void board_sound_shutdown() {
    if (!sound_enabled) return;
    ym3438_shutdown();
    // Assigning a new vector frees the memory, which clear() would keep.
    for (std::vector<int16_t>* buffer : buffers) *buffer = std::vector<int16_t>();
    sound_enabled = false;
}

void render_sound_frame() {
    ym3438_update(0, {fm_left.data(), fm_right.data()}, samples_per_frame);
    sn76489_update(0, psg_buffer.data(), samples_per_frame);
    upd7759_update(0, adpcm_buffer.data(), samples_per_frame);
    mix_side(fm_left, mix_left);
    mix_side(fm_right, mix_right);
}

}  // namespace tavok
