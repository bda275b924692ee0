// A game streams a steady tone through the real audio layer and sound kit, to a simulated card by a simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <utility>

#include "host/audio.h"
#include "platform/sound_card.h"
#include "platform/tick_clock.h"

namespace tavok {
namespace {

// Times are in seconds.
constexpr int rate = 44100;
constexpr double frame_time = 1.0 / 60;
// Faults begin at 10 s. Pitch, speed and delay are measured from 17 s on, when the stream should
// have settled again.
constexpr double trouble_starts = 10, trouble_is_over = 17, run_ends = 60;

// One period is 100 samples, or 441 Hz.
constexpr double tone_level = 8000, tone_step = 2 * std::numbers::pi / 100;

// One way for a card or a game to behave. A gulp is the time's worth of frames that the card takes
// at once. later_gulp copies gulp unless it is given, which works only while gulp is declared
// before it.
struct scenario {
    const char* name;
    double gulp;
    double speed = 1;  // of the card's clock
    double capacity = 0.2;
    double waking = 0;  // before the first gulp

    // From trouble_starts on
    double later_gulp = gulp;
    double card_stall = 0, game_stall = 0;
    bool dies = false;  // and from then on claims to have run dry, whatever it is given
    int gaps = 0;       // that may be heard until trouble_is_over
};

// The whole state of the simulated card and its listener. A test replaces all of it before
// audio_open, since opening the card resets nothing here.
struct simulation {
    scenario given{};
    bool stops_when_dry = false;  // else it waits for a whole gulp, and does not tell
    double now = 0, next_gulp = 0;
    std::deque<card_frame> queue;
    bool started = false, ran_dry = false;

    // What a listener notices
    double last = 0, before_last = 0;
    std::vector<double> clicks;
    double longest_queue = 0;  // these three once the trouble is over
    int samples = 0, cycles = 0;
} world;

// Judges the sound by its bend, the second difference. For the tone that is at most 8000 * (2 * pi
// / 100)^2, about 32, well below the limit of 80, while a break into or out of silence exceeds it.
// next_gulp stands still during a gulp, so one gulp adds at most one click.
void hear(double level) {
    const bool smooth = std::abs(level - 2 * world.last + world.before_last) < tone_level / 100;
    if (!smooth && (world.clicks.empty() || world.clicks.back() != world.next_gulp))
        world.clicks.push_back(world.next_gulp);
    if (world.next_gulp > trouble_is_over) {
        world.samples++;
        // Counts upward zero crossings, one for each period.
        world.cycles += world.last < 0 && level >= 0;
    }
    world.before_last = std::exchange(world.last, level);
}

void take_gulp(size_t length) {
    if (world.next_gulp > trouble_is_over)
        world.longest_queue = std::max(world.longest_queue, static_cast<double>(world.queue.size()) / rate);
    // This kind of card drops what is left, reports the loss and has to be filled again before it
    // plays. The other kind keeps its queue and plays silence until a whole gulp is there.
    if (world.started && world.queue.size() < length && world.stops_when_dry) {
        world.queue.clear();
        world.started = false;
        world.ran_dry = true;
    }
    const bool plays = world.started && world.queue.size() >= length;
    for (size_t n = 0; n < length; n++) hear(plays ? world.queue[n].left : 0);
    if (plays) world.queue.erase(world.queue.begin(), world.queue.begin() + length);
}

// All time passes through here. The clock jumps first, then the gulps that fell due are taken in
// order, each by the rules of its own moment rather than those of `now`.
void pass_time(double time) {
    const scenario& given = world.given;
    for (world.now += time; world.next_gulp <= world.now;) {
        const double into_trouble = world.next_gulp - trouble_starts;
        const size_t length = std::lround((into_trouble < 0 ? given.gulp : given.later_gulp) * rate);
        if (into_trouble >= 0 && given.dies) world.ran_dry = true;
        else if (into_trouble < 0 || into_trouble >= given.card_stall) take_gulp(length);
        // Advances by the rounded length, so that rounding a gulp to whole frames does not change
        // the card's speed.
        world.next_gulp += length / (rate * given.speed);
    }
}

}  // namespace

int64_t read_tick_clock() { return std::llround(world.now * clock_ticks_per_second); }
// Wakes a little late, as a real sleep does, so even a sleep of 0 ticks moves the clock on.
void sleep_for_ticks(int64_t count) { pass_time(static_cast<double>(count) / clock_ticks_per_second + 0.0001); }

std::vector<sound_device> list_sound_devices() { return {{"", "Silence"}, {"card", "Card"}}; }
void close_sound_card() {}

std::optional<card_setting> open_sound_card(const std::string& /*pcm_name*/, int /*rate*/) {
    return card_setting{rate, static_cast<int>(world.given.capacity * rate)};
}

// Running dry is reported once and then forgotten, except by a card that dies, which goes on
// reporting it.
std::optional<int> frames_on_sound_card() {
    if (!world.ran_dry) return world.queue.size();
    world.ran_dry = world.given.dies;
    return std::nullopt;
}

// Takes only what fits, and nothing until a reported dry run has been asked about. Playing starts
// with 0.016 s in the queue, which is 706 frames.
int write_to_sound_card(std::span<const card_frame> frames) {
    const size_t room = static_cast<size_t>(world.given.capacity * rate) - world.queue.size();
    const size_t taken = world.ran_dry ? 0 : std::min(frames.size(), room);
    world.queue.insert(world.queue.end(), frames.begin(), frames.begin() + taken);
    world.started |= world.queue.size() >= 0.016 * rate;
    return static_cast<int>(taken);
}

namespace {

// Returns when each frame was shown. Making one takes up to 8 ms.
std::vector<double> play_game() {
    std::vector<double> shown;
    std::vector<int16_t> block(rate / 60);
    double game_stall = world.given.game_stall;
    for (int sample = 0; world.now < run_ends;) {
        // Between 0 and 8 ms in a fixed but uneven order: 0, 7, 5, 3, 1 and so on.
        pass_time(0.001 * (shown.size() * 7 % 9));
        // The exchange leaves 0 behind, so the game stalls only once.
        if (world.now > trouble_starts) pass_time(std::exchange(game_stall, 0));
        for (int16_t& level : block) {
            // Without the fade over 1000 samples, the start of the tone would itself bend sharply
            // enough to count as a click.
            const double fade_in = std::min(sample / 1000.0, 1.0);
            level = static_cast<int16_t>(tone_level * fade_in * std::sin(tone_step * sample++));
        }
        audio_stream_block16(0, block, rate, 100, audio_pan_left);
        shown.push_back(world.now);
    }
    return shown;
}

// Trouble with the card must not show in the picture: only a stall of the game itself excuses
// uneven frames. In the long run the game follows the card's clock, so at speed 1.002 it shows
// about 60.12 frames a second.
void expect_even_frames(const std::vector<double>& shown, const scenario& given) {
    int uneven = 0;
    for (size_t n = 4; n < shown.size(); n++)  // the first ones fill the stream's blocks
        uneven += std::abs(shown[n] - shown[n - 1] - frame_time) > frame_time / 8;
    EXPECT_LE(uneven, given.game_stall > 0 ? 10 : 0);

    const auto settled = std::ranges::lower_bound(shown, trouble_is_over);
    EXPECT_NEAR((shown.end() - settled - 1) * frame_time / (shown.back() - *settled), given.speed, 0.0001);
}

void expect_clean_sound(const scenario& given) {
    // A gap is heard twice, when the sound breaks off and when it returns.
    EXPECT_LE(std::ssize(world.clicks), 2 * given.gaps);
    for (const double time : world.clicks) EXPECT_TRUE(time >= trouble_starts && time < trouble_is_over) << time;
    // A hundredth of the samples, give or take 3 cycles. A card that is silent to the end has 0 of
    // both and passes.
    EXPECT_NEAR(world.cycles, world.samples * tone_step / (2 * std::numbers::pi), 3);
    // Bounds the delay: with gulps of 46 ms, at most 76 ms may be waiting.
    EXPECT_LT(world.longest_queue, given.later_gulp + 0.03);
}

constexpr scenario scenarios[] = {
    {.name = "tiny_gulps", .gulp = 0.001},
    {.name = "quantum_256", .gulp = 256 / 48000.0},
    {.name = "quantum_1024", .gulp = 1024 / 48000.0},
    {.name = "quantum_2048", .gulp = 2048 / 48000.0},
    {.name = "fast_card", .gulp = 0.005, .speed = 1.002},
    {.name = "slow_card", .gulp = 0.005, .speed = 0.998},
    {.name = "fast_card_with_large_gulps", .gulp = 0.046, .speed = 1.002},
    {.name = "slow_card_with_large_gulps", .gulp = 0.046, .speed = 0.998},
    {.name = "small_buffer", .gulp = 0.03, .capacity = 0.055},
    {.name = "sleeping_sink", .gulp = 0.008, .waking = 2},
    {.name = "gulps_grow", .gulp = 0.005, .later_gulp = 0.046, .gaps = 2},
    {.name = "gulps_shrink", .gulp = 0.046, .later_gulp = 0.005},
    {.name = "card_hesitates", .gulp = 0.005, .card_stall = 0.1},
    {.name = "card_freezes", .gulp = 0.005, .card_stall = 2, .gaps = 1},
    {.name = "card_freezes_for_good", .gulp = 0.005, .card_stall = run_ends},
    {.name = "card_dies", .gulp = 0.005, .dies = true},
    {.name = "game_hesitates", .gulp = 0.005, .game_stall = 0.012},
    {.name = "game_stalls", .gulp = 0.005, .game_stall = 0.5, .gaps = 1},
    {.name = "game_stalls_with_large_gulps", .gulp = 0.046, .game_stall = 0.5, .gaps = 1},
};

TEST(pacing, keeps_pitch_speed_and_delay_however_the_card_takes_its_frames) {
    for (const scenario& given : scenarios) {
        for (const bool stops_when_dry : {false, true}) {
            SCOPED_TRACE(std::string(given.name) + (stops_when_dry ? ", stopping when dry" : ""));
            world = {.given = given, .stops_when_dry = stops_when_dry, .next_gulp = given.waking};
            int accepted = rate;
            ASSERT_EQ(audio_open(accepted, 1), 0);
            expect_even_frames(play_game(), given);
            expect_clean_sound(given);
            audio_close();
        }
    }
}

TEST(pacing, gives_up_on_a_card_that_never_starts) {
    // The first gulp is due at 60 s, so opening has to fail by its own time limit. It may not be
    // too short either, as sleeping_sink wakes only after 2 s.
    world = {.given = {.gulp = 0.005}, .next_gulp = run_ends};
    int accepted = rate;
    EXPECT_EQ(audio_open(accepted, 1), 1);
    EXPECT_LT(world.now, 5);
}

}  // namespace
}  // namespace tavok
