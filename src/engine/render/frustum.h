#pragma once

#include <array>

#include "engine/base/bounds.h"

namespace edgewise {

struct Plane {
  Vec3 normal = kUp;
  float distance = 0;

  /// Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + distance; }
};

/// What a camera sees. The planes face inward: left, right, bottom, top, near, far.
struct Frustum {
  explicit Frustum(const Mat4& viewProjection);

  bool Contains(Vec3 point) const { return Touches({point, point}); }
  /// May say yes to a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

  std::array<Plane, 6> planes;
};

}  // namespace edgewise
