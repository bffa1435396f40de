#pragma once

#include "engine/render/material.h"

namespace edgewise {

/// The environment as one camera's pass sees it.
struct Lighting {
  static Lighting Current();

  SkyLook sky;
  Vec3 toSun = kUp;
  Vec3 sunlight{1};
};

}  // namespace edgewise
