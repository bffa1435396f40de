#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// Tweens of an object's place. The object is their target, and each starts from where the object is
/// when its delay is over.
namespace edgewise {

enum class Axis { X, Y, Z };

Tween MoveTo(SceneObject& object, Vec3 position, float duration);
Tween MoveTo(SceneObject& object, Axis axis, float coordinate, float duration);
Tween LocalMoveTo(SceneObject& object, Vec3 position, float duration);
Tween LocalMoveTo(SceneObject& object, Axis axis, float coordinate, float duration);
/// Along a Catmull-Rom curve from its position through the world points, at an even speed.
Tween MoveAlong(SceneObject& object, std::vector<Vec3> points, float duration, int resolution = 10);

/// To Euler angles, the shortest way.
Tween RotateTo(SceneObject& object, Vec3 degrees, float duration);
Tween LocalRotateTo(SceneObject& object, Vec3 degrees, float duration);
/// Adds to the local Euler angles, whole turns included.
Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float duration);

Tween ScaleTo(SceneObject& object, Vec3 scale, float duration);
Tween ScaleTo(SceneObject& object, float scale, float duration);
Tween ScaleTo(SceneObject& object, Axis axis, float scale, float duration);

/// Springs out by `punch` and settles back where it began. `vibrato` counts swings a second, and
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

struct Shake {
  Vec3 strength{1};
  int vibrato = 10;       ///< Swings a second.
  float randomness = 90;  ///< Degrees by which a swing may stray from going straight back.
  bool fadesOut = true;
};

/// Trembles and ends where it began.
Tween ShakePosition(SceneObject& object, float duration, Shake shake);
Tween ShakeRotation(SceneObject& object, float duration, Shake shake);
Tween ShakeScale(SceneObject& object, float duration, Shake shake);

}  // namespace edgewise
