/*
 * Drives a fill image and an optional percentage text, either at once or through a delayed tween.
 */
#include "core/widgets/ui_progress_bar.h"

#include <fmt/core.h>

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIProgressBar)

void UIProgressBar::SetPercent(float newPercent) {
  percent = Clamp01(newPercent);
  image->fillAmount = inverse && percent > 0 ? 1 - percent : percent;
  SetText(newPercent);
}

void UIProgressBar::SetPercent(float newPercent, float animDuration, float delay, Action callback) {
  // `percent` takes the target at once, before the tween has moved. A second call during the
  // animation therefore starts from that target, not from the fill on screen.
  const float previous = std::exchange(percent, Clamp01(newPercent));
  const auto show = [this](float value) { SetText(image->fillAmount = value); };
  TweenValue(this, previous, percent, animDuration, show)
      .SetDelay(delay)
      .OnComplete(this, std::move(callback));
}

void UIProgressBar::SetText(float shownPercent) {
  if (progressText) progressText->SetText(fmt::format("{}%", std::lround(shownPercent * 100)));
}

}  // namespace edgewise
