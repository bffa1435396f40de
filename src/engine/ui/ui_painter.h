#pragma once

#include "engine/render/quad_batch.h"

namespace edgewise {

/// Draws the graphics and the particle systems below every canvas.
class UiPainter : public Tracked {
 public:
  UiPainter();

 private:
  void Draw(QuadBatch& batch);
};

}  // namespace edgewise
