/*
 * Holds the geometry, random numbers and noise that the rest of the model code builds on.
 * Directions go through Unit, whose fallback gives degenerate input a definite answer instead of a
 * division by zero. Random and Noise share one integer hash, so equal seeds or points give equal
 * results.
 */
#include "bake/model/maths.h"

#include <glm/gtc/color_space.hpp>

namespace edgewise::bake::model {
namespace {

float Hash(uint32_t bits) {
  bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
  // Keeps the upper 24 bits, which a float holds exactly, so the result stays below 1.
  return float((bits ^ (bits >> 16)) >> 8) / float(1 << 24);
}

}  // namespace

mat4 Transform::Matrix() const {
  return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Transform Transform::From(const mat4& matrix) {
  const mat3 axes(matrix);
  const vec3 scale(length(axes[0]), length(axes[1]), length(axes[2]));
  // An axis scaled to nothing has no direction, so it falls back to its own unit axis.
  const mat3 turn(Unit(axes[0], {1, 0, 0}), Unit(axes[1]), Unit(axes[2], {0, 0, 1}));
  return {vec3(matrix[3]), normalize(glm::quat_cast(turn)), scale};
}

void Bounds::Add(vec3 point) {
  low = min(low, point);
  high = max(high, point);
}

// Each bit of the index picks the high side of one axis: 5 is high x, low y, high z.
vec3 Bounds::Corner(int index) const {
  return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
}

float Random::Range(float low, float high) {
  state_ += 0x9e3779b9U;
  return glm::mix(low, high, Hash(state_));
}

quat Euler(vec3 degrees) {
  const vec3 angles = radians(degrees);
  return angleAxis(angles.y, vec3(0, 1, 0)) * angleAxis(angles.x, vec3(1, 0, 0)) *
         angleAxis(angles.z, vec3(0, 0, 1));
}

quat Facing(vec3 forward, vec3 up) {
  const vec3 z = Unit(forward, {0, 0, 1});
  // Serves when `up` is parallel to `forward`; if both are vertical, the x axis is used.
  const vec3 anySide = Unit(cross(vec3(0, 1, 0), z), {1, 0, 0});
  const vec3 x = Unit(cross(Unit(up), z), anySide);
  return normalize(glm::quat_cast(mat3(x, cross(z, x), z)));
}

quat Swing(vec3 from, vec3 to) {
  from = Unit(from);
  // A quaternion holds half the angle, hence the direction halfway. Opposite directions have none,
  // so any perpendicular one gives the half turn.
  const vec3 half = Unit(from + Unit(to), Facing(from, {0, 1, 0}) * vec3(1, 0, 0));
  return normalize(quat(dot(from, half), cross(from, half)));
}

vec3 Unit(vec3 direction, vec3 fallback) {
  const float squared = dot(direction, direction);
  return squared > 1e-12f ? direction / std::sqrt(squared) : fallback;
}

vec3 Apply(const mat4& matrix, vec3 point) {
  return vec3(matrix * vec4(point, 1));
}

float AlongSegment(vec3 point, vec3 from, vec3 to) {
  const vec3 span = to - from;
  return glm::clamp(dot(point - from, span) / std::max(dot(span, span), 1e-12f), 0.f, 1.f);
}

float Noise(vec3 point) {
  const glm::uvec3 cell(glm::ivec3(floor(point)));
  const vec3 blend = smoothstep(vec3(0), vec3(1), fract(point));
  float sum = 0;
  for (uint32_t corner = 0; corner < 8; ++corner) {
    const glm::uvec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
    const glm::uvec3 at = cell + step;
    const vec3 weight = mix(1.f - blend, blend, vec3(step));
    // Hash(0) is 0, and the 1 added keeps the cell at the origin from hitting it.
    sum += weight.x * weight.y * weight.z * Hash(at.x * 73856093U + at.y * 19349663U + at.z * 83492791U + 1);
  }
  return sum * 2 - 1;
}

vec3 ToLinear(vec3 srgb) {
  return glm::convertSRGBToLinear(srgb);
}

vec3 ToSrgb(vec3 linear) {
  return glm::convertLinearToSRGB(linear);
}

}  // namespace edgewise::bake::model
