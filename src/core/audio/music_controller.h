#pragma once

#include "core/audio/audio_mixer_controller.h"
#include "core/settings/base_data.h"
#include "core/singletons/singleton_mono.h"
#include "core/singletons/singleton_script_object.h"
#include "engine/audio/audio_source.h"

namespace edgewise {

struct MusicConfig : BaseData {
  using BaseData::BaseData;
  Asset<AudioClip> audioClip;

  EDGEWISE_FIELDS(MusicConfig, (BaseData), audioClip)
};

struct SoundSetting : SingletonScriptObject<SoundSetting> {
  std::vector<MusicConfig> ingameMusics;
  std::vector<MusicConfig> menuMusics;

  EDGEWISE_FIELDS(SoundSetting, (), ingameMusics, menuMusics)
};

/// Plays the menu or the in-game music, and applies the player's two sound switches to the mixer.
class MusicController final : public SingletonMono<MusicController> {
 public:
  /// Keeps the track that is playing, if one is.
  void PlayMenuMusic();
  void StopMenuMusic() { menuMusicPlayer->Stop(); }
  /// The current in-game track from its start, or a random one.
  void PlayIngameMusic();
  void PlayRandomIngameMusic();
  void StopIngameMusic();

  // The switches are kept in BasicUserData, and saved with its next save.
  bool IsMusicOn() const;
  void SetMusicOn(bool isOn);
  bool IsSfxOn() const;
  void SetSfxOn(bool isOn);

  Ref<AudioMixerController> musicGroupMixer, menuMusicMixer, sfxGroupMixer, ingameSfxMixer;
  Ref<AudioSource> menuMusicPlayer, ingameMusicPlayer;
  Tween WinningMusicInvokeId;
  const MusicConfig* InGameMusicConfig = nullptr;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(MusicController, (SingletonMono<MusicController>), musicGroupMixer, menuMusicMixer,
                  sfxGroupMixer, ingameSfxMixer, menuMusicPlayer, ingameMusicPlayer)
};

}  // namespace edgewise
