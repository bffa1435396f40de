/*
 * Chooses by the end of a source's name how it is baked and what its output is called. The last
 * row's empty suffix fits every name, so the search in `BakerFor` cannot come up empty.
 */
#include "bake/bakers.h"

#include <algorithm>

#include "bake/model/baker.h"
#include "bake/sound/sound.h"
#include "bake/svg.h"

namespace edgewise::bake {
namespace {

std::string Copy(Job& job) {
  return ReadFile(job.File());
}

// The first match wins.
constexpr Baker kBakers[] = {
    {".inc.json", "", nullptr},
    {".sound.json", ".wav", BakeSound},
    {".model.json", ".glb", BakeModel},
    {".svg", ".png", BakeSvg},
    {"", "", Copy},
};

}  // namespace

std::filesystem::path Baker::OutputOf(const std::filesystem::path& source) const {
  std::string name = source.string();
  // "a/hit.sound.json" becomes "a/hit.wav"; the source must end with `sourceSuffix`.
  return name.replace(name.size() - sourceSuffix.size(), sourceSuffix.size(), outputSuffix);
}

const Baker& BakerFor(const std::filesystem::path& source) {
  return *std::ranges::find_if(
      kBakers, [&](const Baker& baker) { return source.native().ends_with(baker.sourceSuffix); });
}

}  // namespace edgewise::bake
