/*
 * Reads ranges and life curves from content and rejects values out of order, which Pick and At do
 * not check for themselves.
 */
#include "engine/particles/ranges.h"

#include "engine/content/read.h"

namespace edgewise {
namespace {

template <class T>
void ReadKeys(const ContentNode& node, LifeCurve<T>& curve) {
  // Old keys go first, so an empty list leaves no keys and At returns its fallback.
  curve.keys.clear();
  for (const ContentNode& key : node.Items()) {
    const std::vector<ContentNode> parts = key.Items();
    if (parts.size() != 2) key.Expected("[position, value]");
    const float position = parts[0].AsFloat();
    const float earliest = curve.keys.empty() ? 0 : curve.keys.back().first;
    // Equal positions pass and make a jump: with two keys at 0.5, At returns the second one's
    // value there.
    if (position < earliest || position > 1) parts[0].Expected("rising positions from 0 to 1");
    curve.keys.emplace_back(position, ReadAs<T>(parts[1]));
  }
}

}  // namespace

void ReadValue(const ContentNode& node, FloatRange& range) {
  const auto ends = ReadAs<Vec2>(node);
  if (ends.x > ends.y) node.Expected("[min, max]");
  range = {ends.x, ends.y};
}

void ReadValue(const ContentNode& node, LifeCurve<float>& curve) {
  ReadKeys(node, curve);
}

void ReadValue(const ContentNode& node, LifeCurve<Color>& curve) {
  ReadKeys(node, curve);
}

}  // namespace edgewise
