#pragma once

#include "engine/ui/ui_component.h"

namespace edgewise {

/// An entrance that plays, in real time, whenever its object appears; and, for a passing notice, the exit
/// after which the object is deactivated. It changes only the drawing.
class UiFlourish final : public UiComponent {
 public:
  void Modify(UiState& state) const override;

  float delay = 0, duration = 0.35f;
  Ease ease = Ease::OutBack;
  /// The pose from which it comes in.
  float fromScale = 1, fromAngle = 0;
  Vec2 fromOffset{0};
  /// Seconds between the entrance and the exit; without them it stays.
  std::optional<float> stay;
  float exitDuration = 0.25f;
  Vec2 exitOffset{0};
  /// When false it only stays unseen after its exit, and plays again when its parent next appears.
  bool deactivates = true;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  float Elapsed() const;
  /// From 0 to 1 during the exit.
  float ExitProgress() const;

  double startTime_ = 0;

  EDGEWISE_FIELDS(UiFlourish, (UiComponent), delay, duration, ease, fromScale, fromAngle, fromOffset, stay,
                  exitDuration, exitOffset, deactivates)
};

}  // namespace edgewise
