#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace edgewise {

/// One of the groups of settings/Mixer.json; in content, its name. By default the first of them.
struct MixerGroup {
  std::size_t index = 0;
};

void ReadValue(const ContentNode& node, MixerGroup& group);

/// Everything that sounds. Each sound plays into a group, whose volume adds to that of its parent. How far
/// a sound has got follows the engine's real time, so a run is the same with and without a device.
class AudioMixer : public Tracked {
 public:
  /// Decibels. 0 leaves a group as loud as it was authored.
  static constexpr float kFullVolume = 0;
  static constexpr float kSilence = -80;

  AudioMixer();
  ~AudioMixer() override;
  static AudioMixer& Current() { return Engine::Local<AudioMixer>(); }

  /// In decibels. An unknown group is a fault.
  float Volume(std::string_view group) const;
  void SetVolume(std::string_view group, float decibels);
  std::optional<MixerGroup> FindGroup(std::string_view name) const;

  /// Holds every sound where it is, also those started meanwhile; they still count as playing. While the
  /// app is paused they are held whatever this says.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return isPaused_; }

  /// Starts a sound that nothing can stop or change. `volume` is linear.
  void PlayOnce(const AudioClip& clip, MixerGroup group = {}, float volume = 1);

 private:
  friend class AudioSource;

  struct Group {
    std::string name;
    std::optional<std::size_t> parent;
    float trim = 0, volume = kFullVolume;
  };
  struct Voice {
    MixerGroup group;
    platform::VoiceSettings settings;
    Owner source;
    float gain = 1;  ///< On top of that of the settings.
    bool isOneShot = true, isPaused = false;
    platform::VoiceId id = platform::VoiceId::None;
    float length = 0, position = 0;

    bool HasEnded() const { return position >= length; }
  };

  void Start(const AudioClip& clip, Voice voice);
  /// Brings the device in line with the voice, its group and the pauses.
  void Apply(const Voice& voice);
  void ApplyAll();
  void Advance();
  float GainOf(const Voice& voice) const;
  bool IsHeld(const Voice& voice) const;
  std::optional<MixerGroup> ExpectGroup(std::string_view name) const;

  template <class Test>
  void StopIf(Test isOver) {
    for (const Voice& voice : voices_) {
      if (isOver(voice)) output_.Stop(voice.id);
    }
    std::erase_if(voices_, isOver);
  }

  platform::AudioOutput& output_;
  std::vector<Group> groups_;
  std::vector<Voice> voices_;
  bool isPaused_ = false;
};

}  // namespace edgewise
