/*
 * Draws an entrance and an optional exit from one clock: OnEnable stamps the start, Modify works
 * out both phases from the time elapsed, and OnUpdate deactivates the object once the exit is
 * complete.
 */
#include "screens/rewards/ui_flourish.h"

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UiFlourish)

void UiFlourish::OnEnable() {
  startTime_ = Time::RealNow();
}

void UiFlourish::OnUpdate() {
  if (deactivates && ExitProgress() >= 1) Object().SetActive(false);
}

float UiFlourish::Elapsed() const {
  return static_cast<float>(Time::RealNow() - startTime_) - delay;
}

float UiFlourish::ExitProgress() const {
  // With duration 0.35, stay 2 and exitDuration 0.25, this rises from 0 at 2.35 s after the delay
  // to 1 at 2.6 s.
  return stay ? std::clamp((Elapsed() - duration - *stay) / exitDuration, 0.f, 1.f) : 0;
}

void UiFlourish::Modify(UiState& state) const {
  constexpr float kFadeInShare = 0.4f;
  const float entrance = Elapsed() / duration;
  const float exit = Evaluate(Ease::InQuad, ExitProgress());
  state.alpha *= std::clamp(entrance / kFadeInShare, 0.f, 1.f) * (1 - exit);
  if (!state.showsPoses) return;
  const float away = 1 - Evaluate(ease, entrance);
  state.Apply({.offset = fromOffset * away + exitOffset * exit,
               .scale = Lerp(1.f, fromScale, away),
               .angle = fromAngle * away},
              GetRect().Bounds().Center());
}

}  // namespace edgewise
