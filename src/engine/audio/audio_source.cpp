/*
 * Plays sounds through the mixer, which holds all the voices; the source keeps no list and finds
 * its own by their owner. A change of volume, pitch or looping is stored in the field first, and
 * UpdateVoices then rebuilds the settings of its voices from the fields and applies them.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(AudioSource, Play, Stop, Pause, Resume, SetVolume)

namespace {
// At pitch 0 a voice's position would stand still, and it would never end.
constexpr float kLowestPitch = 0.05f;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  // One-shots are spared, so a source has at most one voice of its clip.
  AudioMixer::Current().StopIf([this](const Voice& voice) { return Owns(voice) && !voice.isOneShot; });
  Start(*clip, false, 1);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
  if (sound && IsRunning()) Start(*sound, true, volumeScale);
}

void AudioSource::Stop() {
  AudioMixer::Current().StopIf([this](const Voice& voice) { return Owns(voice); });
}

void AudioSource::Pause() {
  SetPaused(true);
}

void AudioSource::Resume() {
  SetPaused(false);
}

// Looks only at the voice's own pause, so a sound held by the mixer or the app still counts. The
// test for the end is needed because voices stay listed for a while after it.
bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(AudioMixer::Current().voices_, [this](const Voice& voice) {
    return Owns(voice) && !voice.isPaused && !voice.HasEnded();
  });
}

void AudioSource::SetVolume(float value) {
  volume = value;
  UpdateVoices();
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  UpdateVoices();
}

void AudioSource::SetLooping(bool isLooping) {
  loop = isLooping;
  UpdateVoices();
}

platform::VoiceSettings AudioSource::SettingsOf(bool isOneShot) const {
  return {.gain = Clamp01(volume), .pitch = std::max(pitch, kLowestPitch), .loop = loop && !isOneShot};
}

void AudioSource::Start(const AudioClip& sound, bool isOneShot, float gain) {
  // The gain is kept apart from the settings, because UpdateVoices replaces those as a whole and
  // would lose the scale of a one-shot.
  AudioMixer::Current().Start(sound, {.group = group,
                                      .settings = SettingsOf(isOneShot),
                                      .source = this,
                                      .gain = gain,
                                      .isOneShot = isOneShot});
}

// Reaches the voices that exist now; a sound started later begins unpaused.
void AudioSource::SetPaused(bool isPaused) {
  for (Voice& voice : AudioMixer::Current().voices_) {
    if (Owns(voice)) voice.isPaused = isPaused;
  }
  UpdateVoices();
}

void AudioSource::UpdateVoices() {
  AudioMixer& mixer = AudioMixer::Current();
  for (Voice& voice : mixer.voices_) {
    if (!Owns(voice)) continue;
    // A voice past its end is listed only for its tail. It is treated like a one-shot, since
    // switching the loop on would wrap its position and bring it back to life.
    voice.settings = SettingsOf(voice.isOneShot || voice.HasEnded());
    mixer.Apply(voice);
  }
}

}  // namespace edgewise
