#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace edgewise::bake::model {

using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = 3.14159265f;
inline const quat kNoTurn(1, 0, 0, 0);

struct Transform {
  vec3 position{0};
  quat rotation = kNoTurn;
  vec3 scale{1};

  mat4 Matrix() const;
  static Transform From(const mat4& matrix);
};

struct Bounds {
  vec3 low{1e9f};
  vec3 high{-1e9f};

  void Add(vec3 point);
  vec3 Size() const { return high - low; }
  vec3 Center() const { return (low + high) / 2.f; }
  vec3 Corner(int index) const;
};

/// A small generator that gives the same numbers with every compiler and library.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  float Range(float low, float high);

 private:
  uint32_t state_;
};

/// Degrees, applied about z, then x, then y.
quat Euler(vec3 degrees);
/// The rotation that takes +z to `forward` and +y as near to `up` as it can.
quat Facing(vec3 forward, vec3 up);
/// The shortest rotation from one direction to another.
quat Swing(vec3 from, vec3 to);
vec3 Unit(vec3 direction, vec3 fallback = {0, 1, 0});
vec3 Apply(const mat4& matrix, vec3 point);
/// How far along the segment, from 0 to 1, its point nearest to `point` lies.
float AlongSegment(vec3 point, vec3 from, vec3 to);
/// Smooth noise between -1 and 1 with features about one unit across.
float Noise(vec3 point);
vec3 ToLinear(vec3 srgb);
vec3 ToSrgb(vec3 linear);

}  // namespace edgewise::bake::model
