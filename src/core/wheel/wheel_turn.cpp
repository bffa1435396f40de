/*
 * Works out how far a wheel or cursor must turn to reach a slot, and returns the tween that does
 * it.
 */
#include "core/wheel/wheel_turn.h"

#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"

namespace edgewise {

Tween TurnToSlot(SceneObject& turning, const SceneObject& slot, const WheelTurn& turn) {
  constexpr float kFullTurn = 360;
  const float stop = slot.Euler().z + Random().Float(-turn.padding, turn.padding);
  // Negative is clockwise. For a slot at 90 degrees, no random offset and 10 rounds, a wheel turns
  // by -90 - 3600 = -3690.
  const float degrees = (turn.isCursor ? stop - turning.Euler().z : -stop) - turn.rounds * kFullTurn;
  return LocalRotateBy(turning, {0, 0, degrees}, turn.degreesPerSecond)
      .SpeedBased()
      .SetEase(Ease::InOutExpo)
      .RealTime();
}

}  // namespace edgewise
