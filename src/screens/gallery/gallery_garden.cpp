/*
 * Puts three framework pieces to work: dragging and tapping an object, following a path, and
 * changing between day and night. A drag casts the finger's ray onto the object's own level,
 * remembers the grip at the first touch and keeps that offset on each move.
 */
#include "screens/gallery/gallery_garden.h"

#include "core/lighting/change_lightmap.h"
#include "core/paths/movable_path_handler.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(GroundDrag)
EDGEWISE_COMPONENT(PathPatrol)
EDGEWISE_COMPONENT(DayNightSwitch, SetNight)

void GroundDrag::OnCreate() {
  TouchHandler& touch = *Get<TouchHandler>();
  touch.onTouchBegan.Add(this, &GroundDrag::OnGrab);
  touch.onTouchMoved.Add(this, &GroundDrag::OnDrag);
  touch.clickEvent.Add(this, &GroundDrag::Wobble);
}

std::optional<Vec3> GroundDrag::OnLevel(const Ray& ray) const {
  // A level ray would divide by zero below, and a rising one would meet the level behind its
  // origin. From a height of 10 above the object, a direction with y of -0.5 gives -10 / -0.5 = 20
  // along the ray.
  if (ray.direction.y >= 0) return std::nullopt;
  return ray.At((Object().Position().y - ray.origin.y) / ray.direction.y);
}

void GroundDrag::OnGrab(const TouchHandler::TouchData& touch) {
  // Keeps the distance from finger to object, so the object does not jump to the finger when the
  // drag begins.
  if (const auto finger = OnLevel(touch.ray)) grip_ = Object().Position() - *finger;
}

void GroundDrag::OnDrag(const TouchHandler::TouchData& touch) {
  if (const auto finger = OnLevel(touch.ray))
    Object().SetPosition(glm::clamp(*finger + grip_, minBound, maxBound));
  if (hint) hint->SetActive(false);
}

void GroundDrag::Wobble() {
  constexpr Vec3 kSquash{0.25f, -0.25f, 0.25f};
  constexpr float kSeconds = 0.5f;
  // Finishes a wobble still running, so quick taps do not start from a squashed scale and leave
  // the object misshapen.
  wobble_.Complete();
  wobble_ = PunchScale(Object(), kSquash, kSeconds);
}

void PathPatrol::OnStart() {
  Get<MovablePathHandler>()->MoveWithPath(path->ToMovablePath());
}

// Enabling a sky clears the baked light, so the scenario comes last.
void DayNightSwitch::SetNight(bool isNight) {
  day->SetActive(!isNight);
  night->SetActive(isNight);
  (isNight ? night : day)->Get<ChangeLightmap>()->Load();
}

}  // namespace edgewise
