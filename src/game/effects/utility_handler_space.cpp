/*
 * Moves objects, places them against the camera's view and converts between world, canvas and
 * rectangle positions. The moves come in two kinds: MoveTweenSpline starts a tween and returns,
 * while the routines advance once a frame and call `cb` after their last step.
 * IsOutSideCameraBound builds on GetOutSideCameraViewPosition, which in turn needs GetObjectBound,
 * so a change to how bounds are measured shifts both. The functions that are given no camera use
 * Camera::Main(), which must exist.
 */
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/effects/utility_handler.h"

namespace edgewise::UtilityHandler {
namespace {

bool IsSideways(Direction_Define direction) {
  return direction == Direction_Define::LEFT || direction == Direction_Define::RIGHT;
}

/// The axis of a screen edge, and the way out across it.
struct Edge {
  explicit Edge(Direction_Define direction)
      : axis(IsSideways(direction) ? 0 : 1),
        outward(direction == Direction_Define::RIGHT || direction == Direction_Define::TOP ? 1 : -1) {}

  int axis;
  float outward;
};

}  // namespace

void MoveTweenSpline(SceneObject& object, Vec3 targetPos, float midPointOffset, Direction_Define fromDirect,
                     float time, Ease easeType, Action moveComplete) {
  const Vec3 start = object.Position();
  // A target straight above or below counts as lying to the right, so the arc then bulges left.
  // From (0, 0, 0) to (4, 0, 0) with an offset of 1, LEFT puts the middle at (2, 1, 0) and TOP at
  // (1, 0, 0).
  const Vec3 bulge = IsSideways(fromDirect) ? kUp : targetPos.x < start.x ? kRight : -kRight;
  const Vec3 mid = (start + targetPos) / 2.f + bulge * midPointOffset;
  const Tween move = MoveAlong(object, {start, mid, targetPos, targetPos}, time).SetEase(easeType);
  if (moveComplete) move.OnComplete(object, std::move(moveComplete));
}

void MoveTweanSpline(SceneObject& object, const SceneObject& targetTransform, float midPointOffset,
                     Direction_Define fromDirect, float time, Ease easeType, Action moveComplete) {
  MoveTweenSpline(object, targetTransform.Position(), midPointOffset, fromDirect, time, easeType,
                  std::move(moveComplete));
}

Routine MoveOverSpeed(Ref<SceneObject> obj, Vec3 end, float speed, Action cb) {
  // The loop ends on exact equality, which holds because MoveTowards does not overshoot but lands
  // on `end`. `speed` must be above 0, or the routine never finishes. The position is not read
  // back from the object, so this routine overrides other moves made meanwhile.
  for (Vec3 position = obj->Position(); position != end;) {
    position = MoveTowards(position, end, speed * Time::Delta());
    obj->SetPosition(position);
    co_await NextFrame();
  }
  if (cb) cb();
}

Routine MoveOverSeconds(Ref<SceneObject> obj, Vec3 end, float seconds, Action cb) {
  const Vec3 start = obj->Position();
  // With `seconds` at 0 or below the loop is skipped, which also avoids dividing by 0.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    obj->SetPosition(Lerp(start, end, elapsed / seconds));
    co_await NextFrame();
  }
  // The last step of the loop stops short of `end`, so the object is put there exactly.
  obj->SetPosition(end);
  if (cb) cb();
}

Routine WaitForFrames(int frameCount, Action cb) {
  // A count of 0 or less waits for nothing, and `cb` still runs.
  if (frameCount > 0) co_await Frames(frameCount);
  if (cb) cb();
}

// `weightBullet` acts as a downward acceleration. From (0, 0) with angle 0, force 10 and weight 2,
// one second leads to (10, -1).
Vec2 calculatorVecPure(Vec2 posStart, float angle, float force, float t, float weightBullet) {
  return posStart + Vec2(std::cos(angle), std::sin(angle)) * force * t - Vec2(0, weightBullet * t * t / 2);
}

void SetLayerRecursively(SceneObject& go, Layer layerNumber) {
  go.ForEachInTree([&](SceneObject& object) { object.layer = layerNumber; });
}

Bounds GetObjectBound(SceneObject& go) {
  if (const auto rect = go.Get<UiRect>()) return Bounds::Around(go.Position(), Vec3(rect->SizeDelta(), 0));
  // Starts as a point at the object's position, so the result contains that position, and without
  // renderers it is just that point.
  Bounds bounds = Bounds::Around(go.Position(), Vec3(0));
  for (const Ref<Renderer>& renderer : go.GetAllInChildren<Renderer>())
    bounds.Enclose(renderer->WorldBounds());
  return bounds;
}

Vec3 GetOutSideCameraViewPosition(Direction_Define dir, SceneObject& go) {
  const auto [axis, outward] = Edge(dir);
  const Camera& camera = *Camera::Main();
  // The upper right corner of the view for RIGHT and TOP, the lower left one for LEFT and BOTTOM.
  // Only its coordinate on `axis` is used.
  const Vec3 corner = camera.ViewportToWorldPoint(Vec3(Vec2(outward > 0 ? 1 : 0), camera.nearClip));
  const Bounds bounds = GetObjectBound(go);
  Vec3 position = go.Position();
  // The object's position may lie off the centre of its bounds, so that distance is added to the
  // half size. With the right edge at 5, a half size of 1 and a centre 0.5 away, the object goes
  // to 6.5.
  const float reach = bounds.Extents()[axis] + std::abs(position[axis] - bounds.Center()[axis]);
  position[axis] = corner[axis] + outward * reach;
  return position;
}

bool IsOutSideCameraBound(SceneObject& go, Direction_Define dir) {
  const auto [axis, outward] = Edge(dir);
  // Multiplying by `outward` lets one comparison serve both directions. Standing exactly at the
  // limit counts as outside.
  return (go.Position()[axis] - GetOutSideCameraViewPosition(dir, go)[axis]) * outward >= 0;
}

Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPos, const Canvas& screenCanvas, const Camera& camera) {
  // The viewport runs from 0 to 1, so 0.5 is taken off to measure from the centre. A point at
  // (0.75, 0.5) on an 800 by 600 canvas gives (200, 0).
  return (Vec2(camera.WorldToViewportPoint(worldPos)) - 0.5f) * screenCanvas.Size();
}

Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPos, const Canvas& screenCanvas) {
  return ConvertWorldPositionToScreenPosition(worldPos, screenCanvas, *Camera::Main());
}

namespace {

/// From the rectangle's lower left corner to its pivot.
Vec2 PivotOffset(const UiRect& rect) {
  return rect.Size() * rect.Pivot() + rect.Bounds().min;
}

}  // namespace

// Below a canvas, world positions are screen pixels.
Vec2 switchToRectTransform(const UiRect& from, const UiRect& to) {
  const Vec2 screenPoint = Vec2(from.Object().Position()) + PivotOffset(from);
  // ToLocal measures from where `to` is now, so its present anchored position is added. Neither
  // rectangle is moved; the caller applies the result.
  return Vec2(to.Object().ToLocal(Vec3(screenPoint, 0))) + to.AnchoredPosition() - PivotOffset(to);
}

Vec3 GetWorldPosOfRectTrans(const UiRect& rt) {
  return rt.WorldCenter();
}

void FormatButtonState(Control& btn, bool interectable, bool grayScale) {
  btn.interactable = interectable;
  if (const auto glimmer = btn.Object().FindDescendant("Glimmer")) glimmer->SetActive(interectable);
  // Written for both states, so that unlocking the button gives its pictures their colours back.
  for (const Ref<Image>& image : btn.Object().GetAllInChildren<Image>())
    image->grey = grayScale && !interectable;
}

}  // namespace edgewise::UtilityHandler
