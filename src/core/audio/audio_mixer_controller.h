#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace edgewise {

/// Sets and fades one mixer group's volume, in decibels. Fades count real time.
class AudioMixerController final : public Component {
 public:
  void SetVolume(float db) { AudioMixer::Current().SetVolume(volumeParam, db); }
  float GetVolume() const { return AudioMixer::Current().Volume(volumeParam); }
  void SetVolume(float db, float duration);

  void Mute() { SetVolume(AudioMixer::kSilence); }
  void Unmute() { SetVolume(AudioMixer::kFullVolume); }
  void ToMute(float duration) { SetVolume(AudioMixer::kSilence, duration); }
  void ToUnmute(float duration) { SetVolume(AudioMixer::kFullVolume, duration); }

  std::string volumeParam;

  EDGEWISE_FIELDS(AudioMixerController, (Component), volumeParam)
};

}  // namespace edgewise
