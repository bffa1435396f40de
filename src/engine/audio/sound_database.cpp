/*
 * Lists the sound files once in each engine run and looks names up in that list, so an unknown
 * name is reported without trying to load a file.
 */
#include "engine/audio/sound_database.h"

#include "engine/audio/audio_mixer.h"

namespace edgewise {
namespace {

struct SoundNames {
  std::vector<std::string> sorted = ListContent("sounds/", ".wav");
};

}  // namespace

bool SoundExists(std::string_view name) {
  // The search needs the names in ascending order. Comparing them as views avoids making a string
  // of `name`.
  return std::ranges::binary_search(Engine::Local<SoundNames>().sorted, name, std::less<std::string_view>());
}

Asset<AudioClip> FindSound(std::string_view name) {
  if (SoundExists(name)) return LoadAsset<AudioClip>(name);
  if (!name.empty()) ReportFault("no sound \"" + std::string(name) + "\"");
  return nullptr;
}

void PlaySound(std::string_view name) {
  if (const Asset<AudioClip> clip = FindSound(name)) AudioMixer::Current().PlayOnce(*clip);
}

}  // namespace edgewise
