/*
 * Both components act in the late update: one signals when its object has moved, the other copies
 * a camera's rotation.
 */
#include "core/motion/watchers.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(PositionChangeListener)
EDGEWISE_COMPONENT(CameraFacingBillboard)

void PositionChangeListener::OnLateUpdate() {
  constexpr float kSamePlace = 1e-5f;
  const Vec3 position = Object().Position();
  if (glm::distance(position, LastPosition) < kSamePlace) return;
  OnChanged();
  // Set after the signal, so listeners can still read the previous position.
  LastPosition = position;
}

void CameraFacingBillboard::FindCamera() {
  if (!camera) camera = Camera::Main();
}

// The camera may have been enabled after the billboard.
void CameraFacingBillboard::OnLateUpdate() {
  FindCamera();
  if (camera) Object().SetRotation(camera->Object().Rotation());
}

}  // namespace edgewise
