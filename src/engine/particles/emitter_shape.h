#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace edgewise {

/// Where particles start and which way they head. Its axis is y, until `rotation` turns it.
struct EmitterShape {
  enum class Kind {
    Point,       ///< Every way.
    Sphere,      ///< Outwards.
    Hemisphere,  ///< Outwards, above the centre.
    Cone,        ///< From a disc, up to `angle` away from the axis.
    Circle,      ///< From a disc, outwards in its plane.
    Box,         ///< Along the axis.
    Line         ///< From the axis, outwards at right angles.
  };
  EDGEWISE_NESTED_ENUM(Kind, Point, Sphere, Hemisphere, Cone, Circle, Box, Line)

  Kind kind = Kind::Point;
  float radius = 0;
  /// The share of the radius that stays empty: 1 leaves only the rim.
  float hollow = 0;
  float angle = 25;
  float length = 1;
  Vec3 size{1};
  Vec3 offset{};
  Quat rotation = kNoRotation;

  /// In the space of the emitting object.
  Ray Pick(RandomSource& random) const;
  /// How far from `offset` a particle can start.
  float Reach() const;

  EDGEWISE_FIELDS(EmitterShape, (), kind, radius, hollow, angle, length, size, offset, rotation)
};

}  // namespace edgewise
