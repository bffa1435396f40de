/*
 * Plays sounds by name, on request or in answer to interface events. Play claims the channel,
 * looks up the clip, then starts it on the player's own source or, without one, through PlaySound.
 * Claims sit in a table shared by the players, keyed by `soundName`.
 */
#include "core/audio/sfx_player.h"

#include "core/audio/ui_events.h"
#include "engine/audio/sound_database.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// Which single-channel sounds are playing. It owns the calls that free them, since a player may end first.
struct Channels : Tracked {
  // Delayed calls keep references to these values, which a std::map leaves valid when other names
  // are added.
  std::map<std::string, bool> playings;
};

}  // namespace

EDGEWISE_COMPONENT(SfxPlayer, Play, PlayOnShot)

void SfxPlayer::OnCreate() {
  for (const SfxPlayerConfig& config : sfxPlayerConfigs) {
    // Listening starts at creation, so the IsRunning check is what keeps a stopped player quiet.
    UiEvents::Listen(this, config.eventName, [this, sound = config.soundName] {
      if (IsRunning()) Play(sound);
    });
  }
}

void SfxPlayer::OnEnable() {
  if (autoPlay) Play();
}

void SfxPlayer::OnDisable() {
  // A looping sound has no delayed call to free its channel, so that happens here.
  if (!IsLooping()) return;
  audioSource->Stop();
  Engine::Local<Channels>().playings[soundName] = false;
}

float SfxPlayer::Play(const std::string& sfxName) {
  if (mute || !ClaimChannel()) return 0;
  const auto clip = FindSound(sfxName.empty() ? soundName : sfxName);
  if (!clip) return 0;
  if (audioSource) {
    audioSource->clip = clip;
    audioSource->Play();
  } else {
    PlaySound(clip->name);
  }
  return clip->length;
}

void SfxPlayer::PlayOnShot(const std::string& sfxName) {
  const auto clip = FindSound(sfxName);
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

Asset<AudioClip> SfxPlayer::AudioClip() const {
  return FindSound(soundName);
}

bool SfxPlayer::ClaimChannel() {
  if (!singleChannel) return true;
  Channels& channels = Engine::Local<Channels>();
  bool& isPlaying = channels.playings[soundName];
  if (std::exchange(isPlaying, true)) return false;
  if (!IsLooping() && SoundExists(soundName)) {
    // With a clip of 1.5 s, a second claim after 1 s fails and one after 2 s succeeds.
    DelayedCall(channels, AudioClip()->length, [&isPlaying] { isPlaying = false; }).RealTime();
  }
  return true;
}

}  // namespace edgewise
