#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace edgewise {

/// Shows a prompt, and fades it in and out until its tweens are killed.
inline void ShowBlinking(Text& prompt) {
  constexpr float kBlinkTime = 0.5f;
  KillTweens(prompt.Object());
  prompt.Object().SetActive(true);
  prompt.SetAlpha(0);
  FadeTo(prompt, 1, kBlinkTime).SetLoops(kLoopForever, LoopType::BackAndForth);
}

}  // namespace edgewise
