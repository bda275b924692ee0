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
using clock = std::chrono::steady_clock;

constexpr auto period_time = 5ms, buffer_time = 200ms;
constexpr auto target_delay = 40ms;  // from a write to its being heard
constexpr auto least_queued = 25ms;  // however long the device itself takes, as a wireless one may
constexpr auto nap = 2ms;

constexpr auto warm_up_time = 200ms;  // a sound server's clock takes a moment to settle
constexpr auto longest_start = 4s;
constexpr auto longest_stall = 300ms;
constexpr auto longest_backlog = 100ms;  // that a game is hurried through after a pause
constexpr auto longest_close = 1s;

struct card_state {
    snd_pcm_t* pcm = nullptr;
    int rate = 0;
    int buffer_frames = 0, period_frames = 0;
    clock::time_point last_write;  // that the card took
    bool standing_still = false;
    clock::time_point served_until;  // the time that the frames written so far stand for
};

card_state card;

int frames_in(std::chrono::duration<double> time) { return static_cast<int>(time.count() * card.rate); }

// ---- Setting up

// ALSA would print to the console whenever a device is missing.
void discard_error(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                   ...) {}

bool set_hardware_parameters() {
    snd_pcm_hw_params_t* parameters = nullptr;
    snd_pcm_hw_params_alloca(&parameters);
    unsigned rate = card.rate, highest_rate = UINT16_MAX;
    snd_pcm_uframes_t period = frames_in(period_time), buffer = frames_in(buffer_time);
    if (snd_pcm_hw_params_any(card.pcm, parameters) < 0 ||
        snd_pcm_hw_params_set_access(card.pcm, parameters, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(card.pcm, parameters, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels(card.pcm, parameters, 2) < 0 ||
        snd_pcm_hw_params_set_rate_max(card.pcm, parameters, &highest_rate, nullptr) < 0 ||
        snd_pcm_hw_params_set_rate_near(card.pcm, parameters, &rate, nullptr) < 0 ||
        snd_pcm_hw_params_set_period_size_near(card.pcm, parameters, &period, nullptr) < 0 ||
        snd_pcm_hw_params_set_buffer_size_near(card.pcm, parameters, &buffer) < 0 ||
        snd_pcm_hw_params(card.pcm, parameters) < 0)
        return false;
    card.rate = static_cast<int>(rate);
    card.period_frames = static_cast<int>(period);
    card.buffer_frames = static_cast<int>(buffer);
    return true;
}

int queue_floor() { return std::min(std::max(frames_in(least_queued), 2 * card.period_frames), card.buffer_frames); }

// The card starts, and starts again after running dry, only when it has something in hand.
bool set_start_threshold() {
    snd_pcm_sw_params_t* parameters = nullptr;
    snd_pcm_sw_params_alloca(&parameters);
    return snd_pcm_sw_params_current(card.pcm, parameters) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(card.pcm, parameters, queue_floor()) >= 0 &&
           snd_pcm_sw_params(card.pcm, parameters) >= 0;
}

// ---- Playing

int room_on_card() {
    if (!card.pcm) return 0;
    snd_pcm_sframes_t space = 0, delay = 0;
    if (const int error = snd_pcm_avail_delay(card.pcm, &space, &delay); error < 0) {
        snd_pcm_recover(card.pcm, error, true);
        return 0;
    }
    const auto wanted = std::max(frames_in(target_delay) - delay, queue_floor() - (card.buffer_frames - space));
    return static_cast<int>(std::max(std::min(wanted, space), 0L));
}

int frames_wanted() {
    const int room = room_on_card();
    const clock::time_point now = clock::now();
    card.standing_still = !card.pcm || (room == 0 && now - card.last_write > longest_stall);
    if (!card.standing_still) return room;

    card.served_until = std::max(card.served_until, now - longest_backlog);
    return std::max(frames_in(now - card.served_until), 0);
}

int give_to_card(std::span<const card_frame> frames) {
    const snd_pcm_sframes_t taken = snd_pcm_writei(card.pcm, frames.data(), frames.size());
    if (taken <= 0) return 0;
    card.last_write = clock::now();
    return static_cast<int>(taken);
}

// Feeds the card silence until it has played some.
bool warm_up() {
    const std::vector<card_frame> silence(card.buffer_frames);
    const clock::time_point deadline = clock::now() + longest_start;
    for (int left = frames_in(target_delay + warm_up_time); left > 0; std::this_thread::sleep_for(nap)) {
        if (clock::now() > deadline) return false;
        left -= give_to_card(std::span(silence).first(std::min(room_on_card(), card.buffer_frames)));
    }
    return true;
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

int open_sound_card(const sound_device& device, int rate) {
    card = {};
    card.rate = rate;
    if (!device.pcm_name.empty()) {
        if (snd_pcm_open(&card.pcm, device.pcm_name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return 0;
        if (!set_hardware_parameters() || !set_start_threshold() || !warm_up()) {
            close_sound_card();
            return 0;
        }
    }
    card.served_until = clock::now();
    return card.rate;
}

// A sound server that has stopped answering would hold up the exit, so this does not wait for it for long.
void close_sound_card() {
    if (!card.pcm) return;
    std::packaged_task<int(snd_pcm_t*)> close_pcm(snd_pcm_close);
    const std::future<int> closed = close_pcm.get_future();
    std::thread closer(std::move(close_pcm), std::exchange(card.pcm, nullptr));
    if (closed.wait_for(longest_close) == std::future_status::ready) closer.join();
    else closer.detach();
}

int wait_for_sound_card() {
    if (const int wanted = frames_wanted(); wanted >= frames_in(nap)) return wanted;
    std::this_thread::sleep_for(nap);
    return frames_wanted();
}

void write_to_sound_card(std::span<const card_frame> frames) {
    if (frames.empty()) return;
    const std::chrono::duration<double> length(static_cast<double>(frames.size()) / card.rate);
    if (!card.standing_still && give_to_card(frames) > 0) card.served_until = card.last_write;
    else card.served_until += std::chrono::round<clock::duration>(length);
}

}  // namespace tavok
