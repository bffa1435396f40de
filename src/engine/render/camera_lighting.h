#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace edgewise {

/// Beside a camera, lights all that it sees in place of the environment, so that a stage looks the same
/// whatever scene is loaded.
class CameraLighting final : public Component {
 public:
  Lighting ForPass() const;

  /// The sun's angles relative to the camera; unturned, it shines the way the camera looks.
  Vec3 sunRotation{0};
  Color sunlight = kWhite;
  /// Only its ambient light and rim matter, unless the camera draws sky or fog.
  SkyLook sky;

  EDGEWISE_FIELDS(CameraLighting, (Component), sunRotation, sunlight, sky)
};

}  // namespace edgewise
