/*
 * Copies the camera's rotation late in the frame, and falls back to the main camera when its own
 * is gone or not running.
 */
#include "game/effects/look_at_camera.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(LookAtCamera)

void LookAtCamera::OnLateUpdate() {
  if (!mainCamera || !mainCamera->IsRunning()) mainCamera = Camera::Main();
  if (mainCamera) Object().SetRotation(mainCamera->Object().Rotation());
}

}  // namespace edgewise
