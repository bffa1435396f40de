/*
 * Runs a gesture as press, moves and release. Each frame hands the first finger to Follow, which
 * calls the Handle steps; `isTouched` gates the moves and the release, so a press that misses the
 * target starts nothing. `Drag` tells a drag from a tap, and the release raises a click only while
 * it is false.
 */
#include "core/touch/touch_handler.h"

#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "engine/scene/register.h"
#include "engine/ui/hit_test.h"

namespace edgewise {
namespace {

float PixelsPerCentimetre() {
  constexpr float kCentimetresPerInch = 2.54f, kUsualDpi = 160;
  // A screen that reports no density counts as 160 dots per inch, which gives 160 / 2.54, or about
  // 63 pixels per centimetre.
  return (Screen::Dpi() > 0 ? Screen::Dpi() : kUsualDpi) / kCentimetresPerInch;
}

}  // namespace

EDGEWISE_COMPONENT(TouchHandler)

bool TouchHandler::IsPointerOverUI() {
  return IsOverUi(Input::Primary().position);
}

void TouchHandler::OnUpdate() {
  if (Input::Touches().empty()) return;
  if (!IsPointerOverUI()) return ListenTouch();
  // A finger lifted over the interface ends its gesture too, or the next touch would carry it on.
  if (isTouched && !Input::Primary().isDown) {
    // Forces the drag state so that a release over the interface raises onTouchEnded but no click.
    Drag = true;
    HandleTouchEnded(Vec3(Input::Primary().position, 0));
  }
}

void TouchHandler::ListenTouch() {
  const std::vector<Pointer> touches = Input::Touches();
  if (touches.empty()) return;
  const Pointer& first = touches.front();
  Follow(first.position, first.wasPressed, first.delta != Vec2(0), first.isDown);
}

void TouchHandler::ListenMouse() {
  const Pointer& mouse = Input::Primary();
  Follow(mouse.position, mouse.wasPressed, mouse.isDown, mouse.isDown);
}

// A quick tap takes all its steps in one frame.
void TouchHandler::Follow(Vec2 position, bool wasPressed, bool hasMoved, bool isDown) {
  const Vec3 point(position, 0);
  if (wasPressed) {
    // HandleTouchDown does not reset this, and a value left from the previous drag would suppress
    // the click of a new tap.
    Drag = false;
    HandleTouchDown(point);
  }
  if (isTouched && hasMoved) HandleTouchMoved(point);
  if (isTouched && !isDown) HandleTouchEnded(point);
}

bool TouchHandler::HitsTarget(const edgewise::Ray& ray) const {
  const SceneObject& object = target ? *target : Object();
  // The ray tests only the layer of the target, so colliders on other layers do not block the
  // touch.
  const std::optional<RayHit> hit = RayCast(ray, kNoDistanceLimit, LayerMask::Only(object.layer));
  return hit && &hit->collider->Object() == &object;
}

void TouchHandler::HandleTouchDown(Vec3 touchPoint) {
  const TouchData data = DataAt(touchPoint);
  if (!freeTouch && !HitsTarget(data.ray)) return;
  touchDown = touchMove = touchPoint;
  isTouched = true;
  onTouchBegan(data);
}

void TouchHandler::HandleTouchMoved(Vec3 touchPoint) {
  // Compares with the starting point, so a mouse that is held still, which reports a move every
  // frame, can still end in a click.
  if (touchPoint == touchDown) return;
  Drag = true;
  // Stores the new point while yielding the old one, so each move is measured from the last. From
  // (100, 50) to (110, 50) with a `sensitive` of 0.5, the translation is (5, 0).
  const Vec3 movement = touchPoint - std::exchange(touchMove, touchPoint);
  TouchData data = DataAt(touchPoint);
  data.deltaTranslation = movement * sensitive;
  data.deltaCM = glm::length(movement) / PixelsPerCentimetre();
  onTouchMoved(data);
}

void TouchHandler::HandleTouchEnded(Vec3 touchPoint) {
  const TouchData data = DataAt(touchPoint);
  onTouchEnded(data);
  // Cleared between the signals: handlers of onTouchEnded still see the touch as active, those of
  // onClick do not.
  isTouched = false;
  if (Drag) return;
  onClick(data);
  clickEvent();
}

}  // namespace edgewise
