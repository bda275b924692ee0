#include "platform/sound_card.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

namespace tavok {
namespace {

using namespace std::chrono_literals;

// PipeWire's plug-in gives its server at most eight periods at once, and these must make up a quantum of 46 ms.
constexpr auto period_time = 8ms;
constexpr auto buffer_time = 200ms;
constexpr auto longest_close = 1s;

snd_pcm_t* pcm;
snd_pcm_uframes_t period_frames, buffer_frames;

// ALSA would print to the console whenever a device is missing.
void discard_error(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                   ...) {}

// Writes back the rate that the card accepted.
bool set_hardware_parameters(unsigned& rate) {
    snd_pcm_hw_params_t* parameters = nullptr;
    snd_pcm_hw_params_alloca(&parameters);
    unsigned highest_rate = UINT16_MAX;
    if (snd_pcm_hw_params_any(pcm, parameters) < 0 ||
        snd_pcm_hw_params_set_access(pcm, parameters, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm, parameters, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels(pcm, parameters, 2) < 0 ||
        snd_pcm_hw_params_set_rate_max(pcm, parameters, &highest_rate, nullptr) < 0 ||
        snd_pcm_hw_params_set_rate_near(pcm, parameters, &rate, nullptr) < 0)
        return false;
    period_frames = rate * period_time / 1s;
    buffer_frames = rate * buffer_time / 1s;
    return snd_pcm_hw_params_set_period_size_near(pcm, parameters, &period_frames, nullptr) >= 0 &&
           snd_pcm_hw_params_set_buffer_size_near(pcm, parameters, &buffer_frames) >= 0 &&
           snd_pcm_hw_params(pcm, parameters) >= 0;
}

// The card starts, and starts again after running dry, only when it has something in hand.
bool set_start_threshold() {
    snd_pcm_sw_params_t* parameters = nullptr;
    snd_pcm_sw_params_alloca(&parameters);
    return snd_pcm_sw_params_current(pcm, parameters) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm, parameters, std::min(2 * period_frames, buffer_frames)) >= 0 &&
           snd_pcm_sw_params(pcm, parameters) >= 0;
}

}  // namespace

std::vector<sound_device> list_sound_devices() {
    snd_lib_error_set_handler(discard_error);
    std::vector<sound_device> devices{{"", "Silence"}, {"default", "ALSA default"}};
    for (int number = -1; snd_card_next(&number) == 0 && number >= 0;) {
        char* name = nullptr;
        if (snd_card_get_name(number, &name) < 0) continue;
        devices.push_back({"plughw:" + std::to_string(number), name});
        std::free(name);
    }
    return devices;
}

std::optional<card_setting> open_sound_card(const std::string& pcm_name, int rate) {
    // This would shorten the server's queue behind ALSA's back, and an empty one would then look nearly full.
    unsetenv("PULSE_LATENCY_MSEC");

    if (snd_pcm_open(&pcm, pcm_name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return std::nullopt;
    if (unsigned accepted = rate; set_hardware_parameters(accepted) && set_start_threshold())
        return card_setting{.rate = static_cast<int>(accepted), .capacity = static_cast<int>(buffer_frames)};
    close_sound_card();
    return std::nullopt;
}

// A sound server that has stopped answering would hold up the exit, so this does not wait for it for long.
void close_sound_card() {
    if (!pcm) return;
    std::packaged_task<int(snd_pcm_t*)> close_pcm(snd_pcm_close);
    const std::future<int> closed = close_pcm.get_future();
    std::thread closer(std::move(close_pcm), std::exchange(pcm, nullptr));
    if (closed.wait_for(longest_close) == std::future_status::ready) closer.join();
    else closer.detach();
}

std::optional<int> frames_on_sound_card() {
    if (!pcm) return 0;
    const snd_pcm_sframes_t room = snd_pcm_avail(pcm);
    if (room >= 0) return std::max(static_cast<int>(buffer_frames) - static_cast<int>(room), 0);
    if (snd_pcm_recover(pcm, static_cast<int>(room), true) == 0) return std::nullopt;
    return 0;
}

int write_to_sound_card(std::span<const card_frame> frames) {
    if (!pcm || frames.empty()) return 0;
    return std::max(static_cast<int>(snd_pcm_writei(pcm, frames.data(), frames.size())), 0);
}

}  // namespace tavok
