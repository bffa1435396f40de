#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace edgewise {

/// Plays its clip, and any number of one-shots over it, into a mixer group. Sounds have no place in the
/// world and ignore the time scale. A source that is not running is silent: disabling it stops them all.
class AudioSource : public Component {
 public:
  /// What the next Play starts.
  Asset<AudioClip> clip;
  MixerGroup group;
  bool playOnEnable = false;

  /// From the start, in place of the clip that was playing. Without a clip nothing happens.
  void Play();
  /// Over whatever is playing, and never looped.
  void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
  /// These three reach the one-shots too.
  void Stop();
  void Pause();
  void Resume();
  /// True while its clip or a one-shot is under way and the source itself is not paused.
  bool IsPlaying() const;

  // Changes reach the sounds that are playing.
  float Volume() const { return volume; }
  /// Linear, from 0 to 1.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool IsLooping() const { return loop; }
  /// Switched off, the clip plays on to its end.
  void SetLooping(bool isLooping);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  using Voice = AudioMixer::Voice;

  bool Owns(const Voice& voice) const { return voice.source.Target() == this; }
  platform::VoiceSettings SettingsOf(bool isOneShot) const;
  void Start(const AudioClip& sound, bool isOneShot, float gain);
  void SetPaused(bool isPaused);
  void UpdateVoices();

  float volume = 1, pitch = 1;
  bool loop = false;

  EDGEWISE_FIELDS(AudioSource, (Component), clip, group, playOnEnable, volume, pitch, loop)
};

}  // namespace edgewise
