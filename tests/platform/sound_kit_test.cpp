// The kit on its silent device. The end-to-end tests play it on a sound server.
#include "platform/sound_kit.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/process.h"

namespace tavok {
namespace {

struct sound_kit : testing::Test {
    AUDIOINFO info{.nDeviceId = 0, .wFormat = 0, .nSampleRate = 8000};

    void SetUp() override { ASSERT_EQ(AInitialize(), kit_ok); }

    // Also runs after a test that opened nothing or stopped halfway, so both calls have to bear
    // that.
    void TearDown() override {
        ACloseVoices();
        ACloseAudio();
    }
};

TEST_F(sound_kit, refuses_devices_and_voices_that_it_does_not_have) {
    // Device numbers start at 0, so the count itself is the first that does not exist.
    AUDIOINFO missing{.nDeviceId = static_cast<uint32_t>(AGetAudioNumDevs())};
    EXPECT_EQ(AOpenAudio(missing), kit_error);
    EXPECT_EQ(AOpenVoices(1), kit_error);

    ASSERT_EQ(AOpenAudio(info), kit_ok);
    ASSERT_EQ(AOpenVoices(1), kit_ok);
    voice_handle voice = 0;
    EXPECT_EQ(ACreateAudioVoice(voice), kit_ok);
    // AOpenVoices(1) set the limit to one voice. Destroying it makes room for another.
    EXPECT_EQ(ACreateAudioVoice(voice), kit_error);
    ADestroyAudioVoice(voice);
    EXPECT_EQ(ACreateAudioVoice(voice), kit_ok);
}

TEST_F(sound_kit, a_late_update_does_not_carry_a_voice_past_a_third_of_its_loop) {
    ASSERT_EQ(AOpenAudio(info), kit_ok);
    ASSERT_EQ(AOpenVoices(1), kit_ok);
    voice_handle voice = 0;
    ASSERT_EQ(ACreateAudioVoice(voice), kit_ok);
    // 600 bytes are 300 samples of 16 bits, so a third of the loop is 100.
    AUDIOWAVE wave{.dwLength = 600, .dwLoopEnd = 600, .nSampleRate = 8000, .wFormat = format_16_bits | format_loop};
    ASSERT_EQ(ACreateAudioData(wave), kit_ok);
    APrimeVoice(voice, wave);
    AStartVoice(voice);

    // At 8000 Hz this is 800 samples, more than two whole loops, so an update that caught up in
    // full would break the limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int position = 0;
    EXPECT_TRUE(eventually([&] {
        const int before = position;
        AUpdateAudio();
        AGetVoicePosition(voice, position);
        // Adding 300 keeps the step positive when the position wraps: from 280 to 20 is 40.
        EXPECT_LT((position - before + 300) % 300, 100);
        // Ends once the position has wrapped, which also proves that the voice moves.
        return position < before;
    }));
    ADestroyAudioData(wave);
}

}  // namespace
}  // namespace tavok
