#pragma once

#include <memory>
#include <string>

#include "engine/content/library.h"
#include "engine/render/pixels.h"

namespace edgewise {

namespace gl {
struct TextureState;
}

/// A picture for materials, sprites and the interface, or one that a camera draws into. Texture
/// coordinates run from (0, 0) at the bottom left to (1, 1). Nothing is decoded until it is drawn.
class Texture {
 public:
  static constexpr float kPixelsPerUnit = 1.5f;

  /// "icons/coin" is images/icons/coin.png. "targets/hero_face" is the render target that
  /// targets/hero_face.json declares: {"size": [192, 192]}.
  static Asset<Texture> Load(const std::string& name);
  /// Whether content has a picture of that name.
  static bool Exists(const std::string& name);
  static Asset<Texture> FromPixels(Pixels pixels, std::string name = "");
  /// Transparent until a camera has drawn into it.
  static Asset<Texture> RenderTarget(glm::ivec2 size, std::string name = "");
  ~Texture();

  const std::string& Name() const { return name_; }
  glm::ivec2 Size() const { return size_; }
  /// Its own size in interface units.
  Vec2 NativeSize() const { return Vec2(size_) / kPixelsPerUnit; }
  bool IsRenderTarget() const { return origin_ == Origin::Camera; }
  /// Only pictures from content never change.
  bool IsFromContent() const { return origin_ == Origin::Content; }

  /// For a render target, what was drawn into it last.
  Pixels ReadPixels() const;
  /// The file of a picture from content.
  std::string ReadBytes() const;
  /// Replaces the picture, and its size, of a texture that was made from pixels.
  void SetPixels(Pixels pixels);

  /// The renderer's side of it.
  gl::TextureState& Gpu() const { return *gpu_; }

 private:
  enum class Origin { Content, Memory, Camera };
  Texture(std::string name, glm::ivec2 size, Origin origin);

  std::string name_;
  glm::ivec2 size_;
  Origin origin_;
  Pixels pixels_;
  std::unique_ptr<gl::TextureState> gpu_;
};

}  // namespace edgewise
