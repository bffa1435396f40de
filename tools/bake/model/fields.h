#pragma once

#include <functional>

#include "bake/model/value.h"

namespace edgewise::bake::model {

/// A solid given by the distance to its surface, which is negative inside.
struct Field {
  std::function<float(vec3)> distance;
  Bounds bounds;

  vec3 Normal(vec3 point) const;
  /// A point of the surface near `point`.
  vec3 Project(vec3 point) const;
};

/// A part's shape as a field, placed by `matrix`.
Field ShapeField(const Value& part, const mat4& matrix);
/// The lesser of two distances, rounded where they are within `width` of each other.
float SmoothMin(float a, float b, float width);

}  // namespace edgewise::bake::model
