#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace edgewise {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

inline constexpr float kNoDistanceLimit = std::numeric_limits<float>::infinity();

/// The nearest running collider, solid or trigger, that the ray enters on one of the layers, as the objects
/// stand now. A collider in which the ray starts is not hit.
std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kNoDistanceLimit, LayerMask layers = {});

}  // namespace edgewise
