/*
 * Renders one frame of sound and streams it as two mono voices, one for each speaker. Swapping the
 * channels exchanges the buffers and leaves the panning alone.
 */
#include "host/update_sound.h"

#include "front/options.h"
#include "host/audio.h"
#include "sound/sound.h"

namespace tavok {

void update_sound() {
    constexpr int volume = 60;
    if (!sound_on || !sound_enabled) return;
    render_sound_frame();

    // Voice 0 is the left speaker's.
    audio_stream_block16(0, swap_channels ? mix_right : mix_left, sample_rate, volume, audio_pan_left);
    audio_stream_block16(1, swap_channels ? mix_left : mix_right, sample_rate, volume, audio_pan_right);
}

bool paced_by_sound() { return sound_on && sound_enabled && audio_is_open(); }

}  // namespace tavok
