#pragma once

#include <span>

#include "engine/render/pixels.h"

namespace edgewise {

struct Segment {
  Vec2 from, to;
};

/// Turns the alpha of a filled shape into its distance field: one half on `outline`, which is in pixels
/// from the top left, rising to one at `reach` inside it and falling to zero at `reach` outside.
void MakeDistanceField(Pixels& shape, std::span<const Segment> outline, float reach);

}  // namespace edgewise
