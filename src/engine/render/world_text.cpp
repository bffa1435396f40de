/*
 * Lays out text around the object's origin, for its bounds and for drawing. Both go through
 * Layout(), which rebuilds its cached copy when a field differs, so the public fields need no
 * setters.
 */
#include "engine/render/world_text.h"

#include "engine/render/render_pass.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(WorldText)

const TextLayout& WorldText::Layout() const {
  // Paint is not compared because it is only applied in Draw.
  if (laidOut_.text != text || laidOut_.format != format || laidOut_.box != box)
    laidOut_ = {text, format, box, TextLayout(text, format, {box / -2.f, box / 2.f})};
  return laidOut_.layout;
}

Bounds WorldText::WorldBounds() const {
  if (text.empty()) return {};
  const Rect extent = Layout().Extent();
  const float margin = Font::kReach * format.size;
  return PlaneBounds({extent.min - margin, extent.max + margin}, faceCamera);
}

void WorldText::Draw(RenderPass& pass) const {
  QuadBatch& quads = Quads(pass);
  quads.SetTransform(PlaneMatrix(pass, faceCamera));
  Layout().Draw(quads, paint);
}

}  // namespace edgewise
