#pragma once

#include <memory>
#include <optional>

#include "bake/model/model.h"
#include "bake/model/preview/picture.h"

namespace edgewise::bake::model {

/// Triangles in the world, with all that is needed to draw them.
struct Batch {
  Triangles triangles;
  Material material;
  std::shared_ptr<const Picture> texture;
};

using Batches = std::vector<Batch>;

struct Camera {
  vec3 position{0};
  quat rotation = kNoTurn;
  float fieldOfView = 50;  ///< Vertical, in degrees.
  float halfHeight = 0;    ///< Above 0 for an orthographic camera.
};

/// Colours are sRGB.
struct Backdrop {
  vec3 zenith{0.62f, 0.78f, 0.93f};
  vec3 horizon{0.9f, 0.94f, 0.97f};
  std::optional<vec2> fog;  ///< The distances at which it starts and hides everything.
  std::optional<vec3> sun;  ///< The way to the sun; over the camera's shoulder if not given.
};

/// Draws with smooth edges in about the game's light: two soft tones and a rim.
Picture Render(const Batches& batches, const Camera& camera, const Backdrop& backdrop, glm::ivec2 size);

}  // namespace edgewise::bake::model
