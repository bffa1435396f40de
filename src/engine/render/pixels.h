#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace edgewise {

/// Each channel clamped and rounded to a byte.
inline std::array<std::uint8_t, 4> ToBytes(Color color) {
  const Vec4 v = glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f + 0.5f;
  return {std::uint8_t(v.x), std::uint8_t(v.y), std::uint8_t(v.z), std::uint8_t(v.w)};
}

/// A picture in memory: rows of RGBA bytes from the top, not premultiplied.
struct Pixels {
  Pixels() = default;
  explicit Pixels(glm::ivec2 size, Color fill = kClear);

  /// Counted from the top left.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

/// PNG or JPEG. Throws a ContentError that starts with `name`.
Pixels DecodeImage(std::string_view bytes, std::string_view name);
std::string EncodePng(const Pixels& pixels);
/// Makes the folders on the way. Throws std::runtime_error.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace edgewise
