/*
 * Derives a pose and a fade from the real time since it was enabled, afresh at each call of
 * Modify.
 */
#include "engine/ui/ui_loop.h"

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

void UiLoop::Check(const ContentNode& node) const {
  if (period <= 0) node.Fail("period must be above 0");
}

void UiLoop::OnEnable() {
  startTime_ = Time::RealNow();
}

void UiLoop::Modify(UiState& state) const {
  if (!state.showsPoses || state.isGrey) return;
  const double elapsed = Time::RealNow() - startTime_;
  // With period 2 and phase 0, after 0.5 seconds the cycle is a quarter turn: swing is 0.5 and the
  // rock is at its full angle.
  const float cycle = 2 * kPi * static_cast<float>(std::fmod(elapsed / period + phase, 1));
  const float swing = (1 - std::cos(cycle)) / 2;
  // The remainder is taken in double, so the spin stays smooth after hours of running.
  const float angle = rock * std::sin(cycle) + static_cast<float>(std::fmod(spin * elapsed, 360));
  state.Apply({.offset = bob * swing, .scale = 1 + pulse * swing, .angle = angle},
              GetRect().Bounds().Center());
  state.alpha *= 1 - blink * swing;
}

EDGEWISE_COMPONENT(UiLoop)

}  // namespace edgewise
