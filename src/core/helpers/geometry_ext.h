#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/math.h"
#include "engine/content/fields.h"

namespace edgewise {

struct Range {
  static Range By(float min, float max) { return {min, max}; }

  float Length() const { return max - min; }
  /// Both ends included.
  float Random() const;
  int RandomInt() const { return static_cast<int>(std::nearbyint(Random())); }
  bool InRange(float value) const { return min <= value && value <= max; }
  /// Puts the bounds in order.
  void Validate() { *this = {std::min(min, max), std::max(min, max)}; }
  /// The length of the overlap.
  float IntersectValue(Range range) const {
    return std::max(0.f, std::min(max, range.max) - std::max(min, range.min));
  }
  std::string ToString() const;

  float min = 0, max = 0;

  EDGEWISE_FIELDS(Range, (), min, max)
};

struct Size {
  float width = 0, height = 0;

  EDGEWISE_FIELDS(Size, (), width, height)
};

namespace Vector3Ext {
inline float SqrDistance(Vec3 from, Vec3 to) {
  return glm::dot(from - to, from - to);
}
inline float Distance(Vec3 from, Vec3 to) {
  return glm::distance(from, to);
}
/// The heading from one point to another: 0 along +z, 90 along +x.
inline float AngleY(Vec3 from, Vec3 to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}
/// The angle in degrees between two directions in space, negative when the turn from `from` to `to` goes
/// the other way about `axis` than from +z to +x about +y. A zero direction gives 0.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  constexpr float kShortest = 1e-15f;
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < kShortest) return 0;
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}
/// The yaw that a mover takes to face along `direction`. The angle is taken in space, not in plan, so a
/// difference in height changes it.
inline float HeadingOf(Vec3 direction) {
  return SignedAngle(kForward, direction, kUp);
}
}  // namespace Vector3Ext

namespace Vector2Ext {
inline float SqrDistance(Vec2 from, Vec2 to) {
  return glm::dot(from - to, from - to);
}
inline float Distance(Vec2 from, Vec2 to) {
  return glm::distance(from, to);
}
inline float AngleY(Vec2 from, Vec2 to) {
  return Vector3Ext::AngleY({from, 0}, {to, 0});
}
}  // namespace Vector2Ext

namespace Vector4Ext {
inline Vec3 ToXYZ(Vec4 v) {
  return v;
}
}  // namespace Vector4Ext

namespace RectExt {
inline Vec2 TopLeft(Rect rect) {
  return rect.min;
}
inline Vec2 Center(Rect rect) {
  return rect.Center();
}

/// `scale` is one number, or one for each axis.
template <class Scale>
Rect ScaleSizeBy(Rect rect, Scale scale, std::optional<Vec2> pivotPoint = {}) {
  const Vec2 pivot = pivotPoint.value_or(rect.Center());
  return {pivot + (rect.min - pivot) * Vec2(scale), pivot + (rect.max - pivot) * Vec2(scale)};
}
}  // namespace RectExt

}  // namespace edgewise
