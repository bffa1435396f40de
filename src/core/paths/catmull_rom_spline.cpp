/*
 * Moves an object after a target that steps along a curve through an object's children. Each
 * update first advances the target, then eases the object towards it, with its speed as the limit.
 * The spline supplies the positions; the controller keeps the segment, the step and the velocity.
 */
#include "core/paths/catmull_rom_spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(CatmullRomSpline)
EDGEWISE_COMPONENT(CatmullRomSplineController)

void CatmullRomSpline::Check(const ContentNode& node) const {
  if (resolution <= 0 || resolution > 1) node["resolution"].Expected("a share above 0, and at most 1");
}

int CatmullRomSpline::GetNextIdx(int idx) const {
  if (idx + 1 < Object().ChildCount()) return idx + 1;
  return isLooping ? 0 : -1;
}

Vec3 CatmullRomSpline::ControlPoint(int idx) const {
  const int count = Object().ChildCount();
  if (count == 0) throw std::logic_error("the spline " + Object().Path() + " is empty: it has no children");
  // For 4 children, -1 gives (-1 + 4) % 4 = 3.
  return Object().Child((idx % count + count) % count).Position();
}

Vec3 CatmullRomSpline::GetPosition(int idx, float t) const {
  return glm::catmullRom(ControlPoint(idx - 1), ControlPoint(idx), ControlPoint(idx + 1),
                         ControlPoint(idx + 2), t);
}

void CatmullRomSplineController::UpdateFollow() {
  const float seconds = Time::Delta();
  // The target advances by updates, not by seconds, so it would run on while time stands still.
  if (seconds == 0) return;
  Advance();
  const Vec3 from = Object().Position();
  Object().SetPosition(
      MoveTowards(from, SmoothDamp(from, target, vel, smoothTime, seconds), speed * seconds));
}

// On a curve that does not loop, the target comes to rest on the last point.
void CatmullRomSplineController::Advance() {
  const int next = catmullRomSpline->GetNextIdx(idx);
  // With maxStep at 5, the fifth step moves to t = 0 of the next segment, the same place as t = 1
  // of this one.
  if (next != -1 && ++step >= maxStep) {
    idx = next;
    step = 0;
  }
  target = catmullRomSpline->GetPosition(idx, static_cast<float>(step) / maxStep);
}

}  // namespace edgewise
