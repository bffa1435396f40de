/*
 * Turns layer names from the settings into indexes, and lists of names in content into bit masks.
 * A name's place in the list is its layer's index, and that index picks the bit in a mask.
 */
#include "engine/scene/layers.h"

#include "engine/content/read.h"

namespace edgewise {
namespace {

constexpr std::string_view kLayersFile = "settings/Layers.json";
constexpr std::size_t kMaxLayers = 32;

struct LayerNames {
  LayerNames() {
    const Document document = ReadSettingsJson("Layers");
    const ContentNode list = document.Root();
    ReadValue(list, names);
    // "Default" takes index 0, so the first listed name gets 1. With 31 listed names the last one
    // gets 31, the highest bit of the mask.
    names.insert(names.begin(), "Default");
    if (names.size() > kMaxLayers) list.Expected("at most 31 names");
  }

  std::vector<std::string> names;
};

[[maybe_unused]] const bool kAreLayersChecked = detail::AddSettingsCheck(
    [] { return std::string("Layers"); }, [] { LayerNames(); }, [] { Engine::Local<LayerNames>(); });

}  // namespace

Layer Layer::Named(std::string_view name) {
  const auto& names = Engine::Local<LayerNames>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end())
    throw ContentError(std::string(kLayersFile) + " has no layer \"" + std::string(name) + "\"");
  return {static_cast<int>(found - names.begin())};
}

void ReadValue(const ContentNode& node, Layer& layer) {
  const std::string& name = node.AsString();
  try {
    layer = Layer::Named(name);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

// With "UI" at index 1, ["UI"] gives 0x2 and {"except": ["UI"]} gives 0xFFFFFFFD, which includes
// indexes without a name too. An empty list gives no layers.
void ReadValue(const ContentNode& node, LayerMask& mask) {
  const bool isInverted = node.IsObject();
  mask.bits = 0;
  for (const ContentNode& name : (isInverted ? node["except"] : node).Items()) {
    mask.bits |= LayerMask::Only(ReadAs<Layer>(name)).bits;
  }
  if (isInverted) mask.bits = ~mask.bits;
}

}  // namespace edgewise
