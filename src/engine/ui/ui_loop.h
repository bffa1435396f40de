#pragma once

#include "engine/ui/ui_component.h"

namespace edgewise {

/// Keeps an object moving without code, in real time, except on a greyed control. It only changes how
/// the object is drawn, so tweens of the same object are free to run as well.
class UiLoop : public UiComponent {
 public:
  /// Seconds for one swing there and back.
  float period = 1;
  /// How far into its swing it starts, from 0 to 1.
  float phase = 0;
  /// The share by which it grows.
  float pulse = 0;
  /// How far it travels.
  Vec2 bob{0};
  /// Degrees to either side.
  float rock = 0;
  /// The share of its alpha that it loses.
  float blink = 0;
  /// Degrees a second, anticlockwise.
  float spin = 0;

  void Modify(UiState& state) const override;
  void Check(const ContentNode& node) const;

 private:
  void OnEnable() override;

  double startTime_ = 0;

  EDGEWISE_FIELDS(UiLoop, (UiComponent), period, phase, pulse, bob, rock, blink, spin)
};

}  // namespace edgewise
