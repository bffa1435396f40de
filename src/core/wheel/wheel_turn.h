#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace edgewise {

struct WheelTurn {
  /// Whole turns before the stop.
  float rounds = 0;
  float degreesPerSecond = 0;
  /// The furthest, in degrees, that the stop may lie from the slot's centre.
  float padding = 0;
  /// A cursor runs round a wheel that stands still, in place of a wheel under an upright pointer.
  bool isCursor = false;
};

/// Turns a wheel or its cursor clockwise, in real time, until the pointer rests on `slot`.
Tween TurnToSlot(SceneObject& turning, const SceneObject& slot, const WheelTurn& turn);

}  // namespace edgewise
