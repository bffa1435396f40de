#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace edgewise {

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
