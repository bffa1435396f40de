/*
 * Turns a sun set relative to its object into a world-space direction for Lighting.
 */
#include "engine/render/camera_lighting.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(CameraLighting)

Lighting CameraLighting::ForPass() const {
  return {sky, Object().Rotation() * FromEuler(sunRotation) * -kForward, Vec3(sunlight.ToVec4())};
}

}  // namespace edgewise
