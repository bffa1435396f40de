/*
 * Builds the tweens that move, turn and scale an object. Plain ones hand a getter, a setter and a
 * goal to TweenProperty. Punches and shakes work out all their turning points when they are
 * created and play them through a track that adds offsets to the starting value; paths play
 * through a track of their own, which follows a spline. Both tracks read the object in Begin, so
 * Apply relies on Begin having run.
 */
#include "engine/scene/object_tweens.h"

#include <optional>

#include "engine/base/random.h"
#include "engine/tween/spline.h"

namespace edgewise {
namespace {

/// One of an object's vectors.
struct Property {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// The lambdas copy `property` but hold the object by reference, so they must not run once the
// object is gone.
Tween TweenVector(SceneObject& object, Property property, Vec3 to, float duration) {
  return TweenProperty(
      object, [&object, property] { return (object.*property.get)(); },
      [&object, property](Vec3 value) { (object.*property.set)(value); }, to, duration);
}

// Reads the whole vector afresh on each step and replaces one coordinate. Tweens of X and Y can
// therefore run on one object at the same time without undoing each other.
Tween TweenAxis(SceneObject& object, Property property, Axis axis, float to, float duration) {
  const int index = static_cast<int>(axis);
  const auto set = [&object, property, index](float value) {
    Vec3 vector = (object.*property.get)();
    vector[index] = value;
    (object.*property.set)(vector);
  };
  return TweenProperty(
      object, [&object, property, index] { return (object.*property.get)()[index]; }, set, to, duration);
}

/// Adds a changing offset to what a property was at the beginning: from none through each of `offsets`.
class OffsetTrack final : public TweenTrack {
 public:
  // `offsets` must hold at least one entry. The zero put in front makes the first leg start from
  // the original value, so n offsets make n legs.
  OffsetTrack(SceneObject& object, Property property, std::vector<Vec3> offsets, Ease ease)
      : object_(object), property_(property), offsets_(std::move(offsets)), ease_(ease) {
    offsets_.insert(offsets_.begin(), Vec3(0));
  }

  // The origin is read once and each step is computed from it. Rounding does not pile up, and
  // Euler angles are not read back halfway, where the same rotation could come out as other
  // numbers. Whatever else writes the property meanwhile is overwritten.
  float Begin() override {
    origin_ = (object_.*property_.get)();
    return glm::length(offsets_.back());
  }

  void Apply(float progress) override {
    const int legs = static_cast<int>(offsets_.size()) - 1;
    // With 3 legs, progress 0.5 gives 1.5: leg 1, half way along. Progress 1 gives 3, which the
    // clamp turns into leg 2, at its end.
    const int leg = std::clamp(static_cast<int>(progress * legs), 0, legs - 1);
    // A single leg takes progress as it comes, since the tween's own ease has shaped it already,
    // and may overshoot. With more legs `ease_` shapes each one separately.
    const float along = legs == 1 ? progress : Evaluate(ease_, progress * legs - leg);
    (object_.*property_.set)(origin_ + Interpolate(offsets_[leg], offsets_[leg + 1], along));
  }

 private:
  SceneObject& object_;
  Property property_;
  std::vector<Vec3> offsets_;
  Ease ease_;
  Vec3 origin_{};
};

/// Plays swings that end at rest; `swing(index, fade)` gives each turning point.
template <class Swing>
Tween Oscillate(SceneObject& object, Property property, float duration, int vibrato, Swing swing) {
  // A vibrato of 10 over 0.5 seconds gives 5 legs: 4 swings with fades 1, 0.75, 0.5 and 0.25, and
  // one leg back to rest. The minimum of 2 leaves one swing out and one leg back, however short
  // the duration.
  const int swings = std::max(static_cast<int>(vibrato * duration), 2) - 1;
  std::vector<Vec3> offsets;
  offsets.reserve(swings + 1);
  // `swing` is called here and not kept, so callers may pass lambdas that capture their locals by
  // reference.
  for (int i = 0; i < swings; ++i) offsets.push_back(swing(i, 1 - static_cast<float>(i) / swings));
  offsets.emplace_back(0);
  // Linear overall, so that the legs last equally long; the sine ease within each leg slows the
  // motion down at the turning points.
  return Tween::Start(object, duration,
                      std::make_unique<OffsetTrack>(object, property, offsets, Ease::InOutSine))
      .SetEase(Ease::Linear);
}

// Even swings go along `punch` and odd ones against it. Four swings with elasticity 1 reach 1,
// -0.75, 0.5 and -0.25 times `punch`; with elasticity 0 the odd ones stop at the origin.
Tween Punch(SceneObject& object, Property property, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  return Oscillate(object, property, duration, vibrato,
                   [&](int index, float fade) { return punch * fade * (index % 2 == 0 ? 1 : -elasticity); });
}

Tween Tremble(SceneObject& object, Property property, float duration, Shake shake) {
  Vec3 direction = CosmeticRandom().OnUnitSphere();
  return Oscillate(object, property, duration, shake.vibrato, [&](int, float fade) {
    const float stray = CosmeticRandom().Float(-shake.randomness, shake.randomness);
    // Each swing reverses the one before and tilts it by up to `randomness` degrees about a random
    // axis. With 0 it goes back and forth along one line.
    direction = AngleAxis(stray, CosmeticRandom().OnUnitSphere()) * -direction;
    // Strength multiplies each coordinate, so a zero there keeps that axis still.
    return direction * shake.strength * (shake.fadesOut ? fade : 1);
  });
}

class PathTrack final : public TweenTrack {
 public:
  PathTrack(SceneObject& object, std::vector<Vec3> points, int resolution)
      : object_(object), points_(std::move(points)), resolution_(resolution) {}

  float Begin() override {
    // The start is read here and not in the constructor, so the path begins where the object is
    // when the tween gets going. The points move into the spline, which leaves `points_` spent.
    points_.insert(points_.begin(), object_.Position());
    return spline_.emplace(std::move(points_), resolution_).Length();
  }
  void Apply(float progress) override { object_.SetPosition(spline_->At(progress)); }

 private:
  SceneObject& object_;
  std::vector<Vec3> points_;
  int resolution_;
  std::optional<Spline> spline_;
};

}  // namespace

Tween MoveTo(SceneObject& object, Vec3 position, float duration) {
  return TweenVector(object, kPosition, position, duration);
}

Tween MoveTo(SceneObject& object, Axis axis, float coordinate, float duration) {
  return TweenAxis(object, kPosition, axis, coordinate, duration);
}

Tween LocalMoveTo(SceneObject& object, Vec3 position, float duration) {
  return TweenVector(object, kLocalPosition, position, duration);
}

Tween LocalMoveTo(SceneObject& object, Axis axis, float coordinate, float duration) {
  return TweenAxis(object, kLocalPosition, axis, coordinate, duration);
}

Tween MoveAlong(SceneObject& object, std::vector<Vec3> points, float duration, int resolution) {
  return Tween::Start(object, duration, std::make_unique<PathTrack>(object, std::move(points), resolution));
}

// Works on quaternions, where whole turns vanish: 370 degrees is the same goal as 10.
Tween RotateTo(SceneObject& object, Vec3 degrees, float duration) {
  return TweenProperty(
      object, [&object] { return object.Rotation(); }, [&object](Quat value) { object.SetRotation(value); },
      FromEuler(degrees), duration);
}

Tween LocalRotateTo(SceneObject& object, Vec3 degrees, float duration) {
  return TweenProperty(
      object, [&object] { return object.LocalRotation(); },
      [&object](Quat value) { object.SetLocalRotation(value); }, FromEuler(degrees), duration);
}

// Adds plain angles instead of blending quaternions, so 360 degrees makes a full turn.
Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float duration) {
  return Tween::Start(object, duration,
                      std::make_unique<OffsetTrack>(object, kLocalEuler, std::vector{degrees}, Ease::Linear));
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float duration) {
  return TweenVector(object, kScale, scale, duration);
}

Tween ScaleTo(SceneObject& object, float scale, float duration) {
  return ScaleTo(object, Vec3(scale), duration);
}

Tween ScaleTo(SceneObject& object, Axis axis, float scale, float duration) {
  return TweenAxis(object, kScale, axis, scale, duration);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalEuler, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, float duration, Shake shake) {
  return Tremble(object, kLocalPosition, duration, shake);
}

Tween ShakeRotation(SceneObject& object, float duration, Shake shake) {
  return Tremble(object, kLocalEuler, duration, shake);
}

Tween ShakeScale(SceneObject& object, float duration, Shake shake) {
  return Tremble(object, kScale, duration, shake);
}

}  // namespace edgewise
