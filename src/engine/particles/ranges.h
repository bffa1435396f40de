#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace edgewise {

class ContentNode;

/// A number that differs by chance from particle to particle. In content: one number, or [min, max].
struct FloatRange {
  float min = 0, max = 0;

  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}

  float Pick(RandomSource& random) const { return Lerp(min, max, random.Float()); }
};

/// A value that changes over a particle's life. In content: [[position, value], ...] with rising
/// positions from 0 to 1, joined by straight lines.
template <class T>
struct LifeCurve {
  std::vector<std::pair<float, T>> keys;

  T At(float position, T withoutKeys) const {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, position, {}, &std::pair<float, T>::first);
    if (next == keys.begin()) return keys.front().second;
    if (next == keys.end()) return keys.back().second;
    const auto& last = *std::prev(next);
    return Lerp(last.second, next->second, InverseLerp(last.first, next->first, position));
  }
};

void ReadValue(const ContentNode& node, FloatRange& range);
void ReadValue(const ContentNode& node, LifeCurve<float>& curve);
void ReadValue(const ContentNode& node, LifeCurve<Color>& curve);

}  // namespace edgewise
