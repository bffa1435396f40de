#pragma once

#include "engine/base/math.h"

namespace edgewise {

/// A position and a rotation, without a scale.
struct Placement {
  Vec3 position{};
  Quat rotation = kNoRotation;

  /// This placement as seen from `frame`.
  Placement Within(const Placement& frame) const {
    const Quat back = glm::conjugate(frame.rotation);
    return {back * (position - frame.position), back * rotation};
  }
};

/// The volume of a collider, with its object's scale worked in.
struct ConvexShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 halfSize{};  ///< Along its own axes; a capsule lies along y.
  Placement place;
};

}  // namespace edgewise
