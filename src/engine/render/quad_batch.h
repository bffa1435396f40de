#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace edgewise {

namespace gl {
struct Region;
}

struct QuadVertex {
  Vec3 position{};
  Vec2 uv{};
  Color color;
};

enum class QuadShading { Plain, Grey, Additive };

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// Collects coloured, textured triangles that are drawn in the order given, blended, from both sides.
/// Text, plain colour and all small pictures from content lie in one atlas, so any mix of them in any
/// shading is one draw call; a large picture, a render target or another clip rectangle starts the next.
/// A null texture is plain white. Coordinates must stay within 0..1: pictures do not repeat.
/// Batches are handed out while a frame is drawn (see Graphics and RenderPass).
class QuadBatch {
 public:
  /// Applies to all positions that follow. A batch is handed out with the identity.
  void SetTransform(const Mat4& transform) { transform_ = transform; }
  const Mat4& Transform() const { return transform_; }

  /// Confines what follows to a rectangle of pixels, inside the one pushed before.
  void PushClip(Rect pixels);
  void PopClip();

  /// The corners go round the quad, either way.
  void Quad(const Texture* texture, const std::array<QuadVertex, 4>& corners, QuadShading shading = {});
  void Triangle(const Texture* texture, const std::array<QuadVertex, 3>& corners, QuadShading shading = {});
  void Triangles(const Texture* texture, std::span<const QuadVertex> vertices,
                 std::span<const std::uint16_t> indices, QuadShading shading = {});
  /// In the plane z = 0.
  void Rectangle(const Texture* texture, Rect place, Color color = kWhite, Rect uv = kWholeTexture,
                 QuadShading shading = {});
  /// Fills where the alpha of a distance field is above `edge`, smoothly at any scale.
  void DistanceField(const Texture& field, Rect place, Color color, float edge);

  /// Draws what was collected. For the renderer, which has set the viewport and the depth test.
  void Flush(const Mat4& viewProjection);
  bool IsEmpty() const { return runs_.empty(); }

 private:
  using Bytes = std::array<std::uint8_t, 4>;
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Bytes color;
    Bytes style;  ///< How grey it is, whether it is a distance field, that field's edge, whether it adds.
  };
  /// Triangles that one draw call can take.
  struct Run {
    unsigned texture;
    std::optional<Rect> clip;
    int indexCount;
  };

  void Add(const gl::Region& region, std::span<const QuadVertex> vertices,
           std::span<const std::uint16_t> indices, Bytes style);

  Mat4 transform_{1};
  std::vector<Rect> clips_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
};

}  // namespace edgewise
