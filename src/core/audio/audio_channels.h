#pragma once

#include <map>

#include "core/singletons/singleton_mono.h"
#include "engine/audio/audio_source.h"

namespace edgewise {

/// Named sets of audio sources, of which one at a time may play.
class AudioChannelManager final : public SingletonMono<AudioChannelManager> {
 public:
  void RegisterChannel(const std::string& channel, Ref<AudioSource> source);
  void UnregisterChannel(const std::string& channel, Ref<AudioSource> source) {
    std::erase(channelMap[channel], source);
  }
  /// A channel that nobody registered counts as busy.
  bool IsChannelPlaying(const std::string& channel) const;

 private:
  std::map<std::string, std::vector<Ref<AudioSource>>> channelMap;

  EDGEWISE_FIELDS(AudioChannelManager, (SingletonMono<AudioChannelManager>))
};

/// Plays its source unless another of its channel is playing.
class SfxSingleChannelPlayer final : public Component {
 public:
  void Play();

  std::string channel;
  Ref<AudioSource> audioSource;

 private:
  void OnEnable() override;
  void OnDisable() override;

  EDGEWISE_FIELDS(SfxSingleChannelPlayer, (Component), channel, audioSource)
};

}  // namespace edgewise
