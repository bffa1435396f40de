#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace edgewise {

/// Outlined text in the world, aligned to its object's origin and read from -z. Sizes are world units.
class WorldText : public Renderer {
 public:
  std::string text;
  TextFormat format{.size = 0.5f};
  TextPaint paint;
  /// To wrap in or shrink into, round the origin.
  Vec2 box{0};
  bool faceCamera = false;

  Bounds WorldBounds() const override;

 private:
  void Draw(RenderPass& pass) const override;
  const TextLayout& Layout() const;

  struct LaidOut {
    std::string text;
    TextFormat format;
    Vec2 box{};
    TextLayout layout;
  };
  mutable LaidOut laidOut_;

  EDGEWISE_FIELDS(WorldText, (Renderer), text, format, paint, box, faceCamera)
};

}  // namespace edgewise
