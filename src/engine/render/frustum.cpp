/*
 * Takes six planes out of a view-projection matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace edgewise {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // A visible point has -w <= x <= w in clip space: w + x >= 0 gives the left plane, w - x >= 0
    // the right.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    const float length = glm::length(Vec3(plane));
    planes[i] = {Vec3(plane) / length, plane.w / length};
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), extents = bounds.Extents();
  return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](const Plane& plane) {
    // Tests the corner furthest along the normal.
    return plane.DistanceTo(center) + glm::dot(glm::abs(plane.normal), extents) >= 0;
  });
}

}  // namespace edgewise
