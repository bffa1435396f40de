/*
 * Plays a made tone into a loopback device and judges it by the peak of the mix that is read back,
 * so these tests need no sound hardware. Reading the mix is also what lets playing time pass. The
 * last test opens the real output in a child process that can find no device.
 */
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio_output.h"

namespace edgewise::platform {
namespace {

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    // One second of a sine at about a quarter of full scale, well above the 0.1 by which the tests
    // tell sound from silence.
    std::vector<std::int16_t> samples(LoopbackAudio::kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.1 * i));
    oneSecond = audio->MakeBuffer(samples, 1, LoopbackAudio::kSampleRate);
  }

  /// The level once the mixer has faded to its new state.
  float SettledPeak() {
    audio->ReadMix(0.1);
    return audio->ReadPeak(0.1);
  }

  static constexpr float kSilence = 1e-4f;
  std::unique_ptr<LoopbackAudio> audio = OpenLoopbackAudio();
  BufferId oneSecond;
};

TEST_F(AudioTest, TheMixFollowsGainPauseAndStop) {
  const VoiceId voice = audio->Play(oneSecond, {.loop = true});
  audio->ReadMix(2);
  const float full = SettledPeak();
  EXPECT_GT(full, 0.1f);
  audio->SetGain(voice, 0.5f);
  EXPECT_NEAR(SettledPeak(), full / 2, 0.005f);
  audio->Pause(voice);
  EXPECT_LT(SettledPeak(), kSilence);
  audio->Resume(voice);
  EXPECT_NEAR(SettledPeak(), full / 2, 0.005f);
  audio->Stop(voice);
  // Resuming a stopped voice must not bring it back.
  audio->Resume(voice);
  EXPECT_LT(SettledPeak(), kSilence);
}

TEST_F(AudioTest, PitchShortensASoundAndAStaleIdTouchesNothing) {
  // At double pitch the one second is over after 0.5. The next sound may take over the ended
  // voice's place, and the old id must not stop it.
  const VoiceId ended = audio->Play(oneSecond, {.pitch = 2});
  audio->ReadMix(0.5);
  EXPECT_LT(SettledPeak(), kSilence);
  audio->Play(oneSecond, {});
  audio->Stop(ended);
  EXPECT_GT(SettledPeak(), 0.1f);
}

TEST_F(AudioTest, ABurstOfEffectsDoesNotCutTheMusic) {
  audio->Play(oneSecond, {.loop = true});
  // The effects are silent, so whatever is heard afterwards is the music.
  for (int i = 0; i < 200; ++i) audio->Play(oneSecond, {.gain = 0});
  EXPECT_GT(SettledPeak(), 0.1f);
}

// ALSA without its configuration finds no device on any machine, and says so at length.
TEST(AudioDeathTest, WithoutADeviceTheGameSaysSoInOneLineOfItsOwn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern finds a line break with something after it, so one closing line break is allowed
  // and a second line is not.
  const auto saysOneLine = testing::AllOf(testing::HasSubstr("There is no sound device."),
                                          testing::Not(testing::ContainsRegex("\n.")));
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf", 1);
        const bool isSilent = OpenAudioOutput() != nullptr;
        std::exit(isSilent ? 0 : 1);
      },
      testing::ExitedWithCode(0), saysOneLine);
}

}  // namespace
}  // namespace edgewise::platform
