/*
 * Lets a player start its sound when no registered source of its channel is playing. Enabling a
 * player adds its source to the shared manager and disabling removes it; Play reads that list
 * before it starts anything.
 */
#include "core/audio/audio_channels.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(AudioChannelManager)
EDGEWISE_COMPONENT(SfxSingleChannelPlayer, Play)

void AudioChannelManager::RegisterChannel(const std::string& channel, Ref<AudioSource> source) {
  // operator[] creates the channel on first use, which ends its busy state as an unknown one.
  if (std::ranges::count(channelMap[channel], source) == 0) channelMap[channel].push_back(source);
}

bool AudioChannelManager::IsChannelPlaying(const std::string& channel) const {
  const auto found = channelMap.find(channel);
  return found == channelMap.end() ||
         std::ranges::any_of(found->second, [](const auto& source) { return source && source->IsPlaying(); });
}

void SfxSingleChannelPlayer::Play() {
  if (!AudioChannelManager::Ins()->IsChannelPlaying(channel)) audioSource->Play();
}

void SfxSingleChannelPlayer::OnEnable() {
  AudioChannelManager::Ins()->RegisterChannel(channel, audioSource);
}

void SfxSingleChannelPlayer::OnDisable() {
  if (const auto manager = AudioChannelManager::Ins()) manager->UnregisterChannel(channel, audioSource);
}

}  // namespace edgewise
