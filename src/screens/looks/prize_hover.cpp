/*
 * Scales the object in when it is enabled, then derives its position and turn from the clock on
 * each update, so no error adds up.
 */
#include "screens/looks/prize_hover.h"

#include <cmath>
#include <numbers>

#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(PrizeHover)

void PrizeHover::OnEnable() {
  constexpr float kStartScale = 0.1f, kEntranceTime = 0.5f;
  KillTweens(Object());
  Object().SetLocalScale(kStartScale);
  ScaleTo(Object(), 1, kEntranceTime).SetEase(Ease::OutBack).RealTime();
}

void PrizeHover::OnUpdate() {
  // With a period of 4 it turns to and fro once in 4 seconds and bobs once in 2.
  const double phase = 2 * std::numbers::pi * Time::SinceStartup() / period;
  Object().SetLocalPosition({0, height * std::sin(2 * phase), 0});
  Object().SetLocalEuler({0, degrees * std::sin(phase), 0});
}

}  // namespace edgewise
