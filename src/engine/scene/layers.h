#pragma once

#include <cstdint>
#include <string_view>

namespace edgewise {

class ContentNode;

/// What cameras and ray casts tell objects apart by. "Default" is always there; the other names are
/// listed in settings/Layers.json.
struct Layer {
  int index = 0;

  /// Throws ContentError for a name that is not listed.
  static Layer Named(std::string_view name);
  bool operator==(const Layer&) const = default;
};

/// A set of layers, all of them by default. In content: ["UI", "Stage"] or {"except": ["UI"]}.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static LayerMask Only(Layer layer) { return {1u << layer.index}; }
  bool Contains(Layer layer) const { return bits >> layer.index & 1; }
  bool operator==(const LayerMask&) const = default;
};

void ReadValue(const ContentNode& node, Layer& layer);
void ReadValue(const ContentNode& node, LayerMask& mask);

}  // namespace edgewise
