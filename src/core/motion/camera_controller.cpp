/*
 * Moves the camera rig one step towards its target per UpdateFollow, then turns the camera to
 * lookAt. LerpOffset moves the offset, which later steps pick up.
 */
#include "core/motion/camera_controller.h"

#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(CameraController)

void CameraController::UpdateFollow() {
  const float seconds = Time::Delta();
  if (!target || seconds == 0) return;
  // The bounds limit the target, not the rig: x 12 with a maximum of 10 and an offset of 3 gives
  // 13.
  const Vec3 from = Object().Position(), goal = Bounded(target->Position()) + CurrentOffset();
  // The clamp stops a long frame from overshooting: a smooth of 5 over 0.5 s blends by 1, not 2.5.
  Object().SetPosition(smoothType == 0 ? SmoothDamp(from, goal, currentVelocity, dampTime * seconds, seconds)
                                       : Lerp(from, goal, Clamp01(smooth * seconds)));
  if (camera && lookAt) camera->Object().LookAt(lookAt->Position());
}

Vec3 CameraController::Bounded(Vec3 point) const {
  return glm::mix(point, glm::clamp(point, minBound, maxBound), glm::bvec3(useBoundX, useBoundY, useBoundZ));
}

void CameraController::LerpOffset(Vec3 offset, float duration, float delay) {
  // The delay is skipped too.
  if (duration <= 0) return offsetControl->SetLocalPosition(offset);
  LocalMoveTo(*offsetControl, offset, duration).SetDelay(delay);
}

}  // namespace edgewise
