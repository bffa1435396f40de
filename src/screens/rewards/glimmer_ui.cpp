/*
 * Moves a shine from just past the left edge to just past the right, then waits and starts over,
 * since each Sweep books the next through SetupGlimmer.
 */
#include "screens/rewards/glimmer_ui.h"

#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"

namespace edgewise {

EDGEWISE_COMPONENT(GlimmerUI)

void GlimmerUI::OnStart() {
  if (glimmer) glimmer->SetAnchoredPosition(-RightEnd());
  SetupGlimmer();
}

void GlimmerUI::SetupGlimmer() {
  if (glimmer) AfterReal(frequency, [this] { Sweep(); });
}

void GlimmerUI::Sweep() {
  constexpr float kSweepTime = 0.5f;
  glimmer->SetAnchoredPosition(-RightEnd());
  // While disabled it skips the movement but keeps booking, so the sweeps can resume.
  if (!IsEnabled()) return SetupGlimmer();
  AnchoredMoveTo(*glimmer, RightEnd(), kSweepTime).SetEase(Ease::Linear).OnComplete(this, [this] {
    SetupGlimmer();
  });
}

}  // namespace edgewise
