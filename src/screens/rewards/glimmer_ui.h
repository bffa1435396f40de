#pragma once

#include "engine/ui/ui_rect.h"

namespace edgewise {

/// Sweeps a shine across its object again and again. A UiClip keeps the shine inside.
class GlimmerUI final : public Component {
 public:
  /// Waits `frequency` seconds for the next sweep.
  void SetupGlimmer();

  Ref<UiRect> glimmer;
  float frequency = 1.5f;

 private:
  void OnCreate() override { background = Get<UiRect>(); }
  void OnStart() override;
  void Sweep();
  Vec2 RightEnd() const { return {(background->Width() + glimmer->Width()) / 2, 0}; }

  Ref<UiRect> background;

  EDGEWISE_FIELDS(GlimmerUI, (Component), glimmer, frequency)
};

}  // namespace edgewise
