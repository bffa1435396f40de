#pragma once

#include "engine/render/renderer.h"

namespace edgewise {

/// A flat picture round its object's origin, read from -z. Of its material, the colour, additive
/// blending and the depth test count.
class SpriteRenderer : public Renderer {
 public:
  static constexpr float kInterfaceUnitsPerWorldUnit = 100;

  Asset<Texture> sprite;
  Color color;
  /// In world units; the picture's own when left out.
  std::optional<Vec2> size;
  bool faceCamera = false;

  Bounds WorldBounds() const override;

 private:
  void Draw(RenderPass& pass) const override;
  Rect LocalRect() const;

  EDGEWISE_FIELDS(SpriteRenderer, (Renderer), sprite, color, size, faceCamera)
};

}  // namespace edgewise
