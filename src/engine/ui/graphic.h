#pragma once

#include "engine/render/quad_batch.h"
#include "engine/ui/ui_component.h"

namespace edgewise {

/// Base of what is drawn in a rectangle: over its parent, and over the siblings before it.
class Graphic : public UiComponent {
 public:
  Color color;
  /// Stops taps, and passes them to the control at or above it. A control needs none of its own.
  bool raycastTarget = false;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  std::optional<Rect> HitArea() const override {
    return raycastTarget ? std::optional(GetRect().Bounds()) : std::nullopt;
  }
  /// In the object's own space; the batch has the transform and the clip.
  virtual void Draw(QuadBatch& batch, const UiState& state) const = 0;

  EDGEWISE_FIELDS(Graphic, (UiComponent), color, raycastTarget)
};

}  // namespace edgewise
