// A steady tone on the left speaker, played on a sound server and recorded from it.
#include <algorithm>
#include <csignal>

#include "e2e/program.h"

namespace tavok {
namespace {

using testing::ElementsAre;

constexpr int tone_peak = 8191 * 38 / 64;  // one operator at full level, at a volume of 60 %
constexpr int tone_period = 53;            // in samples: 832 Hz

// Puts a program in the demo's place that sets the tone going and then waits.
void make_tone_rom() {
    std::vector<uint16_t> words{0x00FF, 0xFF00, 0x0000, 0x0008};
    const std::pair<uint16_t, uint16_t> fm_writes[] = {{0xB0, 7},    {0xB4, 0x80}, {0x3C, 1},   {0x5C, 31},
                                                       {0xA4, 0x32}, {0xA0, 0},    {0x28, 0x80}};
    for (const auto& [r, value] : fm_writes)  // move.b #r,$840101 and move.b #value,$840103
        words.insert(words.end(), {0x13FC, r, 0x0084, 0x0101, 0x13FC, value, 0x0084, 0x0103});
    words.push_back(0x60FE);  // bra *

    std::string even(0x40000, 0), odd = even;
    for (size_t n = 0; n < words.size(); n++) {
        even[n] = static_cast<char>(words[n] >> 8);
        odd[n] = static_cast<char>(words[n]);
    }
    make_file("roms/borench/ic32.bin", even);
    make_file("roms/borench/ic31.bin", odd);
}

struct sound : program {
    using frame = std::array<int16_t, 2>;

    x_server display{320, 240};
    std::optional<process> server, recorder;

    void SetUp() override {
        make_tone_rom();
        server.emplace(arguments{TAVOK_SOUND_SERVER});
        ASSERT_TRUE(eventually([] {
            return process({"pactl", "get-sink-mute", "null"}).exit_status() == 0;
        })) << server->errors();
        recorder.emplace(
            arguments{"parec", "-d", "null.monitor", "--format=s16le", "--rate=44100", "--latency-msec=20"});
    }

    // From the first sound on
    std::vector<frame> heard() const {
        const std::string bytes = recorder->output();
        std::vector<frame> frames(bytes.size() / sizeof(frame));
        std::copy_n(bytes.begin(), frames.size() * sizeof(frame), reinterpret_cast<char*>(frames.data()));
        return {std::ranges::find_if(frames, [](frame each) { return each != frame{}; }), frames.end()};
    }

    std::vector<frame> listen_to(arguments options, const std::string& input = "") {
        options.insert(options.begin(), {"borench", "-sound", "on"});
        start(options, input);
        EXPECT_TRUE(eventually([&] { return heard().size() > 22050; })) << tavok->output() << tavok->errors();
        return heard();
    }

    static std::array<int, 2> peaks(const std::vector<frame>& frames) {
        std::array<int, 2> highest{};
        for (const frame& each : frames)
            for (const int side : {0, 1}) highest[side] = std::max(highest[side], std::abs(each[side]));
        return highest;
    }

    // The median, which gaps in a recording on a busy machine do not move.
    static int period(const std::vector<frame>& frames, int side) {
        std::vector<int> periods{0};
        for (size_t n = 1; n < frames.size(); n++) {
            periods.back()++;
            if (frames[n - 1][side] < 0 && frames[n][side] >= 0) periods.push_back(0);
        }
        std::ranges::sort(periods);
        return periods[periods.size() / 2];
    }

    // A message comes and, a second later, goes only if frames are being shown. Nothing else is white.
    bool is_playing() const {
        const auto shows_message = [&] { return std::ranges::count(display.look().pixels, 0xFFFFFFU) > 0; };
        return hold_until("0", shows_message) && eventually(std::not_fn(shows_message));
    }
};

auto about(int value) { return testing::AllOf(testing::Ge(value * 98 / 100), testing::Le(value * 102 / 100)); }

TEST_F(sound, plays_on_the_device_chosen_from_the_menu) {
    const std::vector<frame> frames = listen_to({}, "1\n");
    quit();
    EXPECT_THAT(tavok->output(), testing::EndsWith("Using `ALSA default' at 16-bit stereo 44100 Hz\n"));
    EXPECT_THAT(peaks(frames), ElementsAre(about(tone_peak), 0));

    // The pitch follows a measurement of time, so this asks only for the right octave.
    EXPECT_NEAR(period(frames, 0), tone_period, 15);
}

TEST_F(sound, swap_exchanges_the_sides_at_any_rate) {
    const std::vector<frame> frames =
        listen_to({"-sndcard", "1", "-swap", "on", "-sndrate", "22050", "-throttle", "on"});
    quit();
    EXPECT_EQ(peaks(frames)[0], 0);
    EXPECT_NEAR(period(frames, 1), tone_period, 15);
}

TEST_F(sound, the_game_goes_on_when_the_server_dies) {
    listen_to({"-sndcard", "1"});
    server->signal(SIGKILL);
    server->exit_status();
    EXPECT_TRUE(is_playing());
    quit();
}

TEST_F(sound, the_game_goes_on_when_the_server_freezes) {
    listen_to({"-sndcard", "1"});
    server->signal(SIGSTOP);
    EXPECT_TRUE(is_playing());
    quit();
}

}  // namespace
}  // namespace tavok
