#pragma once

#include <limits>

#include "engine/base/math.h"

namespace edgewise {

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  Vec3 Extents() const { return Size() / 2.f; }

  void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
  void Enclose(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Grown(float margin) const { return IsEmpty() ? *this : Bounds{min - margin, max + margin}; }
  /// The box round this one once it is moved, turned and scaled.
  Bounds Transformed(const Mat4& m) const {
    if (IsEmpty()) return *this;
    const Vec3 size = Size();
    return Around(m * Vec4(Center(), 1),
                  glm::abs(m[0]) * size.x + glm::abs(m[1]) * size.y + glm::abs(m[2]) * size.z);
  }
};

}  // namespace edgewise
