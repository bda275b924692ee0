/*
 * Stands in for the sound kit and the tick clock, so that the audio layer runs with no card and no
 * real time. The fake functions keep what they are given in one global `kit`. The tests set its
 * speed and faults, call audio_open and audio_stream_block16, then compare what arrived there.
 * Time and the playing position advance only in AUpdateAudio, so code that waits has to keep
 * calling it.
 */
#include "host/audio.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sound_kit.h"
#include "platform/tick_clock.h"
#include "support/files.h"

namespace tavok {
namespace {

// A kit with a clock of its own, on which each update takes 1/100 s and plays `speed` / 100 samples.
struct fake_kit {
    int devices = 2, speed = 44000;
    int failing_voice = -1;
    int64_t hiccup_at = -1;  // the update that takes half a second longer
    int64_t updates = 0;

    AUDIOINFO asked{};
    bool open = false;
    int voices = 0, waves = 0;
    std::vector<uint8_t> data;
    AUDIOWAVE wave{};
    int position = 0, frequency = 0, volume = 0, pan = 0, master_volume = 0;
} kit;

}  // namespace

int64_t read_tick_clock() { return kit.updates * clock_ticks_per_second / 100; }

int AInitialize() { return kit_ok; }
int AGetAudioNumDevs() { return kit.devices; }

// Device 2 gets a name but reports an error, which lets the menu test see that such a device is
// left out.
int AGetAudioDevCaps(uint32_t device, AUDIOCAPS& caps) {
    std::snprintf(caps.szProductName.data(), caps.szProductName.size(), "card %u", device);
    return device == 2 ? kit_error : kit_ok;
}

// Keeps the request before overwriting its rate, so a test can compare the rate asked for with the
// 44100 Hz granted.
int AOpenAudio(AUDIOINFO& info) {
    kit.asked = info;
    info.nSampleRate = 44100;
    kit.open = info.nDeviceId < static_cast<uint32_t>(kit.devices);
    return kit.open ? kit_ok : kit_error;
}

// At the default speed an update moves the position by 440 samples. The hiccup adds 51 hundredths
// to the clock but still only 440 samples. dwLoopEnd counts bytes, hence the halving for 16-bit
// samples.
void AUpdateAudio() {
    kit.updates += kit.updates == kit.hiccup_at ? 51 : 1;
    kit.position += kit.speed / 100;
    if (kit.wave.wFormat & format_loop) kit.position %= static_cast<int>(kit.wave.dwLoopEnd / 2);
}

// The filling is not zero, so a zero found in the data later was written by the audio layer.
int ACreateAudioData(AUDIOWAVE& wave) {
    kit.data.assign(wave.dwLength, 0xEE);
    wave.lpData = kit.data.data();
    kit.waves++;
    return kit_ok;
}

void APrimeVoice(voice_handle /*handle*/, const AUDIOWAVE& wave) {
    kit.wave = wave;
    kit.position = 0;
}

void ACloseAudio() { kit.open = false; }
void ASetAudioMixerValue(int /*which*/, int value) { kit.master_volume = value; }
void ADestroyAudioData(AUDIOWAVE& /*wave*/) { kit.waves--; }
// Nothing to copy: lpData already points into kit.data.
void AWriteAudioData(const AUDIOWAVE& /*wave*/, uint32_t /*offset*/, uint32_t /*count*/) {}
int AOpenVoices(int /*count*/) { return kit_ok; }
void ACloseVoices() {}
// The count goes up even for the voice that fails. It starts at 0, so a failing_voice of -1
// matches none.
int ACreateAudioVoice(voice_handle& /*handle*/) { return kit.voices++ == kit.failing_voice ? kit_error : kit_ok; }
void ADestroyAudioVoice(voice_handle /*handle*/) { kit.voices--; }
void AStartVoice(voice_handle /*handle*/) {}
void AStopVoice(voice_handle /*handle*/) {}
void ASetVoiceFrequency(voice_handle /*handle*/, int rate) { kit.frequency = rate; }
void ASetVoiceVolume(voice_handle /*handle*/, int volume) { kit.volume = volume; }
void ASetVoicePanning(voice_handle /*handle*/, int pan) { kit.pan = pan; }
void AGetVoicePosition(voice_handle /*handle*/, int& position) { position = kit.position; }

namespace {

using testing::ElementsAre;

struct audio : testing::Test {
    int rate = 48000;
    std::string output;

    void SetUp() override { kit = {}; }
    void TearDown() override { audio_close(); }

    int open(int device) {
        testing::internal::CaptureStdout();
        const int result = audio_open(rate, device);
        output = testing::internal::GetCapturedStdout();
        return result;
    }

    // 735 samples are 1/60 s at 44100 Hz, and take 1470 bytes.
    static void stream(int16_t level) { audio_stream_block16(0, std::vector<int16_t>(735, level), 44100, 60, 100); }

    // The first byte of each of the stream's three blocks, enough to recognise the small levels
    // used here.
    static std::array<int, 3> blocks() { return {kit.data.at(0), kit.data.at(1470), kit.data.at(2940)}; }
};

TEST_F(audio, takes_the_card_s_rate_and_makes_up_for_its_real_speed) {
    rate = 0x10000 + 22050;
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(output, "Using `card 1' at 16-bit stereo 44100 Hz\n");
    EXPECT_THAT((std::array<int, 3>{kit.asked.wFormat, kit.asked.nSampleRate, rate}),
                ElementsAre(0x4101, 22050, 44100));

    stream(1);
    // The card plays 44000 samples a second where it claims 44100, so the voice is set to 44100 *
    // 44100 / 44000 = 44200. Volume 60 of 100 becomes 38 of 64.
    EXPECT_THAT((std::array{kit.frequency, kit.volume, kit.pan, kit.master_volume}), ElementsAre(44200, 38, 255, 256));
    audio_close();
    EXPECT_THAT((std::array<int, 3>{kit.open, kit.voices, kit.waves}), testing::Each(0));
}

TEST_F(audio, a_hiccup_during_the_measurement_does_not_set_the_speed) {
    kit.hiccup_at = 30;
    ASSERT_EQ(open(1), 0);
    stream(1);
    EXPECT_EQ(kit.frequency, 44200);
}

TEST_F(audio, a_write_waits_only_while_its_block_is_playing) {
    ASSERT_EQ(open(1), 0);
    stream(1);
    EXPECT_THAT(blocks(), ElementsAre(1, 0, 0));
    stream(2);
    stream(3);
    EXPECT_EQ(kit.position, 0);
    // Block 0 ends at sample 735. The write to it needs two updates, to 440 and then 880; the next
    // one waits until block 1 ends at 1470, which takes two more, to 1760.
    stream(4);
    EXPECT_EQ(kit.position, 880);
    stream(5);
    EXPECT_EQ(kit.position, 1760);
    EXPECT_THAT(blocks(), ElementsAre(4, 5, 3));
}

TEST_F(audio, after_any_failure_the_device_is_closed_and_writes_do_nothing) {
    // In turn: a device that does not exist, the fourth voice refused, and a card whose position
    // never moves, so that its speed cannot be measured.
    const struct {
        int device, speed, failing_voice;
        const char* ending;
    } cases[] = {{7, 44000, -1, ""}, {1, 44000, 3, "voice #3 creation failed\n"}, {1, 0, -1, "Hz\n"}};
    for (const auto& [device, speed, failing_voice, ending] : cases) {
        kit = {.speed = speed, .failing_voice = failing_voice};
        EXPECT_EQ(open(device), 1);
        EXPECT_THAT(output, testing::EndsWith(ending));
        stream(1);
        EXPECT_FALSE(kit.open);
        EXPECT_EQ(kit.waves, 0);
    }
}

TEST_F(audio, the_menu_reads_a_key_for_up_to_nine_devices_and_a_number_for_more) {
    const scratch_directory scratch;
    make_file("answers", "12\n");
    for (const auto& [devices, chosen] : {std::pair{9, 1U}, {13, 12U}}) {
        // Reopened for each round, so both read from the start of "12": as a key it gives 1, as a
        // number 12.
        ASSERT_TRUE(std::freopen("answers", "r", stdin));
        kit = {.devices = devices};
        ASSERT_EQ(open(-1), 0);
        EXPECT_EQ(kit.asked.nDeviceId, chosen);
        EXPECT_THAT(output, testing::HasSubstr("\n   1. card 1\n   3. card 3\n"));
    }
}

TEST_F(audio, the_master_volume_falls_by_decibels) {
    // 256 * 10^(-1/20) is 228 and 256 * 10^(-6/20) is 128; gains above 0 dB stay at 256.
    for (const auto& [db, volume] : {std::pair{3, 256}, {-1, 228}, {-6, 128}, {INT32_MIN, 0}}) {
        audio_set_volume_db(db);
        EXPECT_EQ(kit.master_volume, volume) << db;
    }
}

}  // namespace
}  // namespace tavok
