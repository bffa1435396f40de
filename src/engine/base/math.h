#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// The world is left-handed: +x right, +y up, +z forward. Angles are degrees.
/// glm leaves a vector uninitialised unless it is written with braces: `Vec3 position{};`.
namespace edgewise {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and alpha from 0 to 1, in sRGB. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: `t` may leave 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
  return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}
inline Quat Lerp(Quat from, Quat to, float t) {
  return glm::slerp(from, to, t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// The unit vector along `v`, or zero when `v` has no length.
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward` and keeps +y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace edgewise
