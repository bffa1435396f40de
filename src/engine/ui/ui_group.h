#pragma once

#include "engine/ui/ui_component.h"

namespace edgewise {

/// Fades or locks its object and all below. At alpha 0 they are neither drawn nor hit.
class UiGroup : public UiComponent {
 public:
  float alpha = 1;
  /// When false, the controls below do nothing.
  bool interactable = true;
  /// When false, taps pass through to what lies behind.
  bool blocks = true;

  void Modify(UiState& state) const override;

  EDGEWISE_FIELDS(UiGroup, (UiComponent), alpha, interactable, blocks)
};

/// Cuts off, for drawing and for taps, whatever of its object and those below leaves its rectangle.
/// The cut is always upright on the screen.
class UiClip : public UiComponent {
 public:
  void Modify(UiState& state) const override;

  EDGEWISE_FIELDS(UiClip, (UiComponent))
};

}  // namespace edgewise
