#pragma once

#include "engine/scene/object_tweens.h"

/// Curved jumps from where an object is to a target.
namespace edgewise::TweenPathExt {

/// Through the midpoint plus an offset.
inline Tween Jump3D(SceneObject& object, Vec3 target, float duration, Vec3 midPointOffset) {
  return MoveAlong(object, {Lerp(object.Position(), target, 0.5f) + midPointOffset, target}, duration);
}

inline Tween Jump3D(SceneObject& object, Vec3 target, float jumpPower, float duration) {
  return Jump3D(object, target, duration, kUp * jumpPower);
}

/// Through the points one and two thirds of the way, each plus its offset.
inline Tween Jump3D(SceneObject& object, Vec3 target, float duration, Vec3 midPointOffset1,
                    Vec3 midPointOffset2) {
  const auto along = [&](float fraction) { return Lerp(object.Position(), target, fraction); };
  return MoveAlong(object, {along(1 / 3.f) + midPointOffset1, along(2 / 3.f) + midPointOffset2, target},
                   duration);
}

}  // namespace edgewise::TweenPathExt
