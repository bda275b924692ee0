#include "platform/voice.h"

#include <cmath>

namespace tavok {
namespace {

float sample_at(const voice_wave& wave, size_t index) {
    if (index >= wave.loop_end && wave.loop_length() != 0)
        index = wave.loop_start + (index - wave.loop_start) % wave.loop_length();
    return index < wave.samples.size() ? static_cast<float>(wave.samples[index]) : 0;
}

// A cubic through four samples. A straight line would dull the high notes more or less as the position's fraction
// drifts. It plays one sample ahead, since those behind the position may already have been overwritten.
float interpolate(const voice_wave& wave, double position) {
    const auto index = static_cast<size_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const float a = sample_at(wave, index), b = sample_at(wave, index + 1);
    const float c = sample_at(wave, index + 2), d = sample_at(wave, index + 3);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void advance(voice& source, double step) {
    const voice_wave& wave = *source.wave;
    source.position += step;
    if (wave.loop_length() == 0) {
        source.playing = source.position < static_cast<double>(wave.samples.size());
    } else if (source.position >= static_cast<double>(wave.loop_end)) {
        const auto start = static_cast<double>(wave.loop_start);
        source.position = start + std::fmod(source.position - start, wave.loop_length());
    }
}

}  // namespace

void mix_voice(voice& source, int output_rate, std::span<mixed_frame> mix) {
    const double step = static_cast<double>(source.frequency) / output_rate;
    const float gain = static_cast<float>(source.volume) / full_voice_volume;
    const float right = gain * static_cast<float>(source.pan) / pan_full_right, left = gain - right;
    for (mixed_frame& frame : mix) {
        if (!source.playing) return;
        const float level = interpolate(*source.wave, source.position);
        frame.left += level * left;
        frame.right += level * right;
        advance(source, step);
    }
}

}  // namespace tavok
