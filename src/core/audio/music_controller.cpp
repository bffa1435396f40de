/*
 * Switches between menu and in-game music and applies the stored sound switches to the mixer
 * groups. Starting one kind of music stops the other first, even when the new kind has no tracks.
 * The in-game track that was picked is remembered after a stop, so PlayIngameMusic can start it
 * again.
 */
#include "core/audio/music_controller.h"

#include "core/helpers/list_ext.h"
#include "core/records/basic_user_data.h"
#include "core/singletons/define_settings.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr float kMusicFadeSeconds = 0.2f;
constexpr float kSfxSwitchDelay = 1;

// The result points into `tracks`, so it holds while that list stays unchanged.
const MusicConfig* PickTrack(const std::vector<MusicConfig>& tracks, const MusicConfig* except) {
  return ListExt::Random(ListExt::Map(tracks, [](const MusicConfig& track) { return &track; }), except);
}

void PlayTrack(AudioSource& player, const MusicConfig& track) {
  player.clip = track.audioClip;
  player.Play();
}

}  // namespace

EDGEWISE_SETTINGS(SoundSetting)
EDGEWISE_COMPONENT(MusicController, PlayMenuMusic, StopMenuMusic, PlayIngameMusic, PlayRandomIngameMusic,
                   StopIngameMusic, SetMusicOn, SetSfxOn)

void MusicController::OnCreate() {
  After(kSfxSwitchDelay, [this] { SetSfxOn(IsSfxOn()); });
  Object().KeepAcrossScenes();
}

void MusicController::PlayMenuMusic() {
  StopIngameMusic();
  const std::vector<MusicConfig>& tracks = SoundSetting::Ins().menuMusics;
  if (tracks.empty()) return;
  // Writes the stored switch back as it was; the call is made for its fade on the mixer.
  SetMusicOn(IsMusicOn());
  if (!menuMusicPlayer->IsPlaying()) PlayTrack(*menuMusicPlayer, *PickTrack(tracks, nullptr));
}

void MusicController::PlayIngameMusic() {
  if (!InGameMusicConfig) return PlayRandomIngameMusic();
  StopMenuMusic();
  ingameMusicPlayer->Play();
  // Leaves an empty handle behind, so the killed tween is not held on to.
  std::exchange(WinningMusicInvokeId, {}).Kill();
}

void MusicController::PlayRandomIngameMusic() {
  StopMenuMusic();
  const std::vector<MusicConfig>& tracks = SoundSetting::Ins().ingameMusics;
  if (tracks.empty()) return;
  if (!ingameMusicPlayer->IsPlaying()) {
    // The previous track goes in as `except`, and the new pick then replaces it.
    InGameMusicConfig = PickTrack(tracks, InGameMusicConfig);
    PlayTrack(*ingameMusicPlayer, *InGameMusicConfig);
  }
  std::exchange(WinningMusicInvokeId, {}).Kill();
}

void MusicController::StopIngameMusic() {
  ingameMusicPlayer->Stop();
  std::exchange(WinningMusicInvokeId, {}).Kill();
}

bool MusicController::IsMusicOn() const {
  return BasicUserData::Ins()->musicOn;
}

void MusicController::SetMusicOn(bool isOn) {
  BasicUserData::Ins()->musicOn = isOn;
  // The choice is stored even when no mixer group is set.
  if (musicGroupMixer)
    isOn ? musicGroupMixer->ToUnmute(kMusicFadeSeconds) : musicGroupMixer->ToMute(kMusicFadeSeconds);
}

bool MusicController::IsSfxOn() const {
  return BasicUserData::Ins()->soundOn;
}

void MusicController::SetSfxOn(bool isOn) {
  BasicUserData::Ins()->soundOn = isOn;
  if (sfxGroupMixer) isOn ? sfxGroupMixer->Unmute() : sfxGroupMixer->Mute();
}

}  // namespace edgewise
