#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/model/maths.h"

namespace edgewise::bake::model {

/// Pixels in sRGB from 0 to 1, row by row from the top.
struct Picture {
  glm::ivec2 size{0};
  std::vector<vec4> pixels;

  explicit Picture(glm::ivec2 size, vec4 fill = vec4(1))
      : size(size), pixels(size_t(size.x) * size.y, fill) {}
  static Picture Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;

  vec4& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const vec4& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
  /// Filtered, and repeating beyond the edges.
  vec4 Sample(vec2 uv) const;
  Picture Shrunk(int factor) const;
  void Paste(const Picture& other, glm::ivec2 corner);
  void Write(const std::string& text, glm::ivec2 baseline, vec3 color);
};

}  // namespace edgewise::bake::model
