#include "platform/pacing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/tick_clock.h"

namespace tavok {
namespace {

// In seconds
constexpr double margin_time = 0.026;  // how late the program or the server may be without a click
constexpr double generous_time = 0.1;  // a queue that is enough for any gulp
constexpr double watch_time = 0.5;     // from one correction to the next
constexpr double longest_start = 4;

constexpr double strongest_steering = 0.05;

// What the queue has done since the last correction
struct water_marks {
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    double watched = 0;  // the frames that were played meanwhile
    bool card_moved = false;
};

// Lengths are in frames.
struct pacing_state {
    card_setting card{};
    int64_t last_tick = 0;
    double due = 0;
    double surplus = 0;  // still to be worked off; negative if the queue is too short
    double depth = 0;    // of a queue that has just been topped up
    int queued = 0;      // after the last write
    bool sound_has_begun = false;
    water_marks marks;
};

pacing_state state;

double frames_in(double seconds) { return seconds * state.card.rate; }

// ---- The clock

double pace() {
    if (!state.sound_has_begun) return 1;
    return 1 - std::clamp(state.surplus / frames_in(watch_time), -strongest_steering, strongest_steering);
}

// After a pause the game is hurried through no more than it takes to fill the queue again.
void follow_clock() {
    const int64_t now = read_tick_clock();
    const double seconds = static_cast<double>(now - state.last_tick) / clock_ticks_per_second;
    const double passed = std::min(frames_in(seconds), state.depth), paced = passed * pace();
    state.last_tick = now;
    state.surplus -= passed - paced;
    state.due = std::min(state.due + paced, state.depth);
}

// ---- The queue

void add_to_queue(std::span<const card_frame> frames) { state.queued += write_to_sound_card(frames); }

void add_silence(double length) {
    static constexpr std::array<card_frame, 4096> silence{};
    for (auto left = static_cast<ptrdiff_t>(length); left > 0; left -= std::ssize(silence))
        add_to_queue(std::span(silence).first(std::min(left, std::ssize(silence))));
}

// The depth that has served so far is tried once. A card that runs dry again at once has begun to take larger gulps.
void refill_queue() {
    state.queued = 0;
    add_silence(std::exchange(state.depth, frames_in(generous_time)) - state.due);
    state.surplus = 0;
    state.marks = {};
}

void correct_queue() {
    const double margin = std::min(frames_in(margin_time), state.card.capacity / 3.0);
    state.surplus += state.marks.low - margin;
    state.depth = std::min(margin + state.marks.high - state.marks.low, frames_in(generous_time));
}

// The marks leave out how late this call is and what is being worked off already, so they show only the card's doing.
void watch_queue(int queued) {
    water_marks& marks = state.marks;
    const double level = queued + state.due - state.surplus;
    marks.low = std::min(marks.low, level);
    marks.high = std::max(marks.high, level);
    marks.card_moved |= queued < state.queued;
    state.queued = queued;
    if (marks.watched < frames_in(watch_time)) return;

    if (marks.card_moved) correct_queue();  // one that has frozen or died is not waited for
    marks = {};
}

// Works off the surplus at once, where that cannot be heard. Returns the frames that are left.
std::span<const card_frame> stretch_silence(std::span<const card_frame> silence) {
    const double cut = std::min<double>(std::trunc(state.surplus), silence.size());
    state.surplus -= cut;
    if (cut >= 0) return silence.subspan(static_cast<size_t>(cut));
    add_silence(-cut);
    return silence;
}

// A sound server may take seconds to wake its sink.
bool wait_for_first_gulp() {
    constexpr int looks_per_second = 200;
    for (int looks = 0; looks < longest_start * looks_per_second; looks++) {
        sleep_for_ticks(clock_ticks_per_second / looks_per_second);
        if (frames_on_sound_card().value_or(0) < state.queued) return true;
    }
    return false;
}

}  // namespace

int start_playing(const sound_device& device, int rate) {
    const bool silent = device.pcm_name.empty();
    const std::optional<card_setting> card = silent ? card_setting{rate, 0} : open_sound_card(device.pcm_name, rate);
    if (!card) return 0;
    state = {};
    state.card = *card;
    state.depth = frames_in(generous_time);
    refill_queue();
    if (!silent && !wait_for_first_gulp()) {
        stop_playing();
        return 0;
    }
    state.last_tick = read_tick_clock();
    return card->rate;
}

void stop_playing() { close_sound_card(); }

int wait_for_frames(int least) {
    follow_clock();
    if (state.due < least) {
        sleep_for_ticks(std::lround((least - state.due) / frames_in(pace()) * clock_ticks_per_second) + 1);
        follow_clock();
    }
    return static_cast<int>(state.due);
}

void play_frames(std::span<const card_frame> frames) {
    if (const std::optional<int> queued = frames_on_sound_card()) watch_queue(*queued);
    else refill_queue();

    state.due -= static_cast<double>(frames.size());
    state.marks.watched += static_cast<double>(frames.size());
    state.sound_has_begun |= std::ranges::any_of(frames, [](card_frame frame) { return frame != card_frame{}; });
    add_to_queue(state.sound_has_begun ? frames : stretch_silence(frames));
}

}  // namespace tavok
