#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

/// The named sounds: every file of sounds/, under its bare name.
namespace edgewise {

bool SoundExists(std::string_view name);
/// Empty when there is no such sound, which is a fault unless the name is empty.
Asset<AudioClip> FindSound(std::string_view name);
/// Finds the sound and plays it once into the mixer's first group, without a source.
void PlaySound(std::string_view name);

}  // namespace edgewise
