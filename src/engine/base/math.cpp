/*
 * Colour parsing, angle wrapping and rotation building on top of glm. Degenerate input gives a
 * defined value instead of NaN: vectors shorter than kTiny normalise to zero, and the rotation
 * functions build on that.
 */
#include "engine/base/math.h"

#include <charconv>
#include <cstdint>

namespace edgewise {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so an end short of the text
  // means bad input.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Without alpha the colour is opaque: "#ff8000" reads as 0xff8000 and becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both come
  // out as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor of a quaternion product acts first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  // Looking straight up or down, y and z turn about one axis: y takes the whole turn.
  const bool isVertical = level < 1e-3f;
  const Vec3 degrees = glm::degrees(
      Vec3(std::atan2(-m[2].y, level), isVertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
           isVertical ? 0 : std::atan2(m[0].y, m[1].y)));
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0))
    x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -kForward * glm::sign(z.y + kTiny) : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace edgewise
