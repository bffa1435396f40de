/*
 * Mixes real sounds into a loopback device and measures the loudest sample instead of playing
 * them. Two clocks are at work: stepping the engine moves the state of the sources, and listening
 * moves the sound of the device. Tests therefore advance each of them on its own when they compare
 * what a source reports with what is heard.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_database.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::HasSubstr;

constexpr float kAudible = 0.02f;
constexpr float kSilent = 1e-4f;

class AudioTest : public test::EngineTest {
 protected:
  // Has to come before any sound is made; Listen casts the device to this loopback type without
  // checking it.
  AudioTest() { device->audio = platform::OpenLoopbackAudio(); }

  static AudioSource& MakeSource(std::string_view sound, std::string_view group = "Sfx") {
    auto& source = Scene::Create().Add<AudioSource>();
    source.clip = FindSound(sound);
    // The group must exist, since value() throws on an empty result.
    source.group = AudioMixer::Current().FindGroup(group).value();
    return source;
  }

  /// The loudest sample of the next stretch, once the device has eased into the last change.
  float Listen(double seconds = 0.3) {
    auto& loopback = static_cast<platform::LoopbackAudio&>(*device->audio);
    // Read and thrown away, so that the peak doesn't include the tail of the previous volume.
    loopback.ReadMix(0.05);
    return loopback.ReadPeak(seconds);
  }
};

TEST_F(AudioTest, AGroupSilencesItselfAndItsChildrenOnly) {
  AudioMixer& mixer = AudioMixer::Current();
  AudioSource& music = MakeSource("MenuMusic", "MenuMusic");
  music.Play();
  const float full = Listen();
  EXPECT_GT(full, kAudible);

  // -20 dB is a tenth of the amplitude. The music is started again below so that the same passage
  // is measured both times.
  mixer.SetVolume("Music", -20);
  Listen();
  music.Play();
  EXPECT_NEAR(Listen(), full / 10, full / 100);

  mixer.SetVolume("Music", AudioMixer::kSilence);
  EXPECT_LT(Listen(), kSilent);
  PlaySound("Beam");
  EXPECT_GT(Listen(0.1), kAudible);
  mixer.SetVolume("Sfx", AudioMixer::kSilence);
  EXPECT_LT(Listen(), kSilent);
}

TEST_F(AudioTest, SoundsWaitUntilBothTheGlobalPauseAndTheAppPauseAreOver) {
  AudioSource& source = MakeSource("Beam");
  AudioMixer::Current().SetPaused(true);
  source.Play();
  // Longer than the whole clip, so a source that kept counting during the pause would be finished
  // by now.
  StepSeconds(source.clip->length + 1);
  EXPECT_LT(Listen(), kSilent);
  EXPECT_TRUE(source.IsPlaying());

  // The app pause begins before the global one ends, so at no moment are both of them off until
  // the app resumes.
  Send(platform::AppEvent::Paused);
  Step();
  AudioMixer::Current().SetPaused(false);
  EXPECT_LT(Listen(), kSilent);

  Send(platform::AppEvent::Resumed);
  Step();
  EXPECT_GT(Listen(), kAudible);
}

TEST_F(AudioTest, PlayingFollowsRealTimeAndALoopSwitchedOffPlaysToItsEnd) {
  Time::SetScale(0);
  AudioSource& source = MakeSource("KiCharge");
  const float length = source.clip->length;
  source.Play();
  source.SetLooping(true);
  // Stops in the middle of the third pass. With looping off, 0.4 more reaches 0.9 of that pass and
  // the source still plays; another 0.2 takes it beyond the end.
  StepSeconds(length * 2.5);
  Listen(length * 2);
  EXPECT_GT(Listen(), kAudible);

  source.SetLooping(false);
  StepSeconds(length * 0.4);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(length * 0.2);
  EXPECT_FALSE(source.IsPlaying());
  // Lets the device play out its own last pass before silence is expected.
  Listen(length);
  EXPECT_LT(Listen(), kSilent);
}

TEST_F(AudioTest, AOneShotOutlastsARestartButNotItsSource) {
  AudioSource& source = MakeSource("Click");
  source.PlayOneShot(FindSound("MenuMusic"));
  source.Play();
  // Waits until the click has ended, so what is still heard can only be the one-shot.
  Listen(source.clip->length);
  EXPECT_GT(Listen(), kAudible);

  source.Object().Destroy();
  Step();
  EXPECT_LT(Listen(), kSilent);
}

TEST_F(AudioTest, MissingAndTruncatedSoundsAreNamed) {
  EXPECT_EQ(FindSound("Nothing"), nullptr);
  EXPECT_THAT(TakeFault(), HasSubstr("Nothing"));

  const std::string whole = ReadContentBytes("sounds/Click.wav");
  // An empty file, two cuts within the usual 44-byte WAV header, and a file whose data is one byte
  // short.
  for (const std::size_t size : {std::size_t{0}, std::size_t{14}, std::size_t{30}, whole.size() - 1}) {
    content.Write("sounds/Cut.wav", whole.substr(0, size));
    EXPECT_THAT([] { AudioClip::Load("Cut"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("sounds/Cut.wav")));
  }
}

}  // namespace
}  // namespace edgewise
