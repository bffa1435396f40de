/*
 * Brings icons into view before their flight, either tossed in shrinking bounces or grown while
 * they drift. The canvas and world forms each place the icon and then share a helper, Toss or
 * GrowWhile, which reports when the icon has come to rest or is fully grown. The random draws all
 * come from CosmeticRandom.
 */
#include "screens/rewards/start_anims.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/ui/ui_tweens.h"
#include "game/effects/utility_handler.h"

namespace edgewise {
namespace {

// Counts the arcs after the first, so a toss has four. Their durations add up to 1.875 times the
// first: 0.2 s makes 0.375 s, and 0.8 s makes 1.5 s.
constexpr int kBounces = 3;
/// Canvas units that a toss covers for each unit that it would in the world.
constexpr float kCanvasUnits = 100;

/// One arc of a toss. The distance is negative toward the left.
struct Hop {
  float distance, rise, height, duration;

  // A quarter of the height in half the time is what steady gravity gives. An arc of distance 1,
  // height 4 and 0.8 s is followed by one of 0.5, 1 and 0.4 s. Only the first arc rises or sinks;
  // the later ones end level.
  Hop Next() const { return {distance / 2, 0, height / 4, duration / 2}; }
};

[[noreturn]] void NotImplemented() {
  throw std::logic_error("this start animation is not implemented");
}

Hop DrawToss(float minDistance, float unit, float riseUnit) {
  RandomSource& random = CosmeticRandom();
  // Close to even: of the values 1 to 99, 49 send the icon right and 50 left.
  const float side = random.Int(1, 100) < 50 ? 1 : -1;
  return {.distance = random.Float(minDistance, 1) * side * unit,
          .rise = random.Float(-0.2f, 0.2f) * riseUnit,
          .height = static_cast<float>(random.Int(2, 4)) * unit,
          .duration = random.Float(0.2f, 0.8f)};
}

// Runs one arc and starts the next from its landing callback. The end point is worked out from the
// position at that moment, so each arc sets out where the last one landed. `onRest` may be empty
// and runs after the last arc only.
void RecuirceBounce(SceneObject& object, Hop hop, int bouncesLeft, Action onRest) {
  const Action onLanded = [&object, hop, bouncesLeft, onRest] {
    if (bouncesLeft > 0) return RecuirceBounce(object, hop.Next(), bouncesLeft - 1, onRest);
    if (onRest) onRest();
  };
  UtilityHandler::MoveTweenSpline(object, object.Position() + Vec3(hop.distance, hop.rise, 0), hop.height,
                                  Direction_Define::LEFT, hop.duration, Ease::Linear, onLanded);
}

void Toss(SceneObject& object, Hop hop, Action onRest) {
  constexpr int kWidestTurn = 90;
  // The turn lasts as long as the first arc, so the icon bounces on without turning further.
  RotateTo(object, Vec3(0, 0, CosmeticRandom().Int(0, kWidestTurn)), hop.duration);
  RecuirceBounce(object, hop, kBounces, std::move(onRest));
}

/// The icon waits unseen but active, so that its pool does not hand it out again.
void GrowWhile(Tween drift, SceneObject& object, float time, Action onGrown) {
  constexpr float kLongestWait = 0.4f;
  // One wait serves both tweens, which keeps drift and growth in step; the callback comes after
  // `time` plus up to 0.4 s.
  const float wait = CosmeticRandom().Float(0, kLongestWait);
  object.SetLocalScale(0);
  drift.SetEase(Ease::InOutQuad).SetDelay(wait);
  ScaleTo(object, 1, time).SetEase(Ease::InOutBounce).SetDelay(wait).OnComplete(object, std::move(onGrown));
}

}  // namespace

// Reached when a start animation is used in a form that its class does not override.
void IAnimTween::DoAnim(Vec3, Vec3, float, Action) {
  NotImplemented();
}

void IAnimTween::DoUIAnim(Vec2, Vec2, float, Action) {
  NotImplemented();
}

void BounceAnim::DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float, Action callBack) {
  uiObject.SetAnchoredPosition(anchorPosition);
  // The toss moves in world space, so its size follows the canvas scale: at 0.01 a unit is 1, and
  // the icon lands 0.5 to 1 to the side on its first arc.
  const float unit = kCanvasUnits * uiObject.Object().WorldScale().x;
  Toss(uiObject.Object(), DrawToss(0.5f, unit, 2 * unit), std::move(callBack));
}

void BounceAnim::DoAnim(Vec3 worldAnimPos, SceneObject& object, float, Action callBack) {
  object.SetPosition(worldAnimPos);
  Toss(object, DrawToss(0.01f, 1, 1), std::move(callBack));
}

Vec2 RandomScaleUpAnim::Scatter() const {
  // Half the radius to either side on each axis: 100 gives offsets from -50 to 50, within a
  // square. The default of 0 leaves the icon growing on the spot.
  const float reach = m_moveScaleRadius / 2;
  return {CosmeticRandom().Float(-reach, reach), CosmeticRandom().Float(-reach, reach)};
}

void RandomScaleUpAnim::DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float time, Action callBack) {
  uiObject.SetAnchoredPosition(anchorPosition);
  GrowWhile(AnchoredMoveTo(uiObject, anchorPosition + Scatter(), time), uiObject.Object(), time,
            std::move(callBack));
}

void RandomScaleUpAnim::DoAnim(Vec3 worldAnimPos, SceneObject& object, float time, Action callBack) {
  // Going through Vec2 drops the depth, so the icon starts and ends at z 0 whatever position it
  // was given.
  const Vec2 start(worldAnimPos);
  object.SetPosition(Vec3(start, 0));
  GrowWhile(MoveTo(object, Vec3(start + Scatter(), 0), time), object, time, std::move(callBack));
}

void CircleScaleUpAnim::DoUIAnim(Vec2, UiRect&, float, Action) {
  NotImplemented();
}

void CircleScaleUpAnim::DoAnim(Vec3, SceneObject&, float, Action) {
  NotImplemented();
}

}  // namespace edgewise
