#pragma once

#include "engine/audio/audio_source.h"

namespace edgewise {

/// Answers a UiEvents name with a sound.
struct SfxPlayerConfig {
  std::string soundName;
  std::string eventName;

  EDGEWISE_FIELDS(SfxPlayerConfig, (), soundName, eventName)
};

/// Plays sounds by name, on its audio source if it has one. An unknown name is a fault.
class SfxPlayer final : public Component {
 public:
  /// An empty name means `soundName`. Returns the length of what was started, or 0.
  float Play(const std::string& sfxName = "");
  /// Over whatever its source is playing, muted or not.
  void PlayOnShot(const std::string& sfxName);
  void OnSfx() { Play(); }
  void OnSfx(const std::string& name) { Play(name); }
  Asset<edgewise::AudioClip> AudioClip() const;

  /// One copy of `soundName` at a time, across all players.
  bool singleChannel = false;
  std::string soundName;
  bool autoPlay = false;
  bool playByEvent = false;
  Ref<AudioSource> audioSource;
  std::vector<SfxPlayerConfig> sfxPlayerConfigs;
  bool mute = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsLooping() const { return audioSource && audioSource->IsLooping(); }
  bool ClaimChannel();

  EDGEWISE_FIELDS(SfxPlayer, (Component), singleChannel, soundName, autoPlay, playByEvent, audioSource,
                  sfxPlayerConfigs, mute)
};

}  // namespace edgewise
