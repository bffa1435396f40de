#pragma once

#include "engine/render/lighting.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

class Camera;

/// Fills what the opaque things left free with the gradient, the sun, stars and clouds. `quads` is empty.
void DrawSky(const Camera& camera, const Lighting& lighting, QuadBatch& quads);

}  // namespace edgewise
