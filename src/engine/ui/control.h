#pragma once

#include "engine/ui/ui_component.h"

namespace edgewise {

/// Something that answers to a finger. Its rectangle catches taps, and so do the raycast targets below it.
/// One that is not interactable still stops them.
class Control : public UiComponent {
 public:
  bool interactable = true;
  /// Draws it and all below in grey while it is not interactable.
  bool greysWhenLocked = true;
  /// Units by which a tap may miss its rectangle.
  float reach = 0;
  /// How it is drawn while held down; 1 for no squash.
  float pressedScale = 0.92f;
  /// Keeps its clicks from OnAnyClick.
  bool silent = false;

  void SetInteractable(bool isInteractable) { interactable = isInteractable; }
  bool IsPressed() const { return isPressed_; }

  /// Raised for each click of any control, before the control's own handlers.
  static Signal<Control&>& OnAnyClick();

  void Modify(UiState& state) const override;
  std::optional<Rect> HitArea() const override;

 protected:
  // Positions are screen pixels.
  virtual void OnPress(Vec2) {}
  virtual void OnDrag(Vec2) {}
  /// `isClick` when the finger is lifted on the control, and the control still takes input.
  virtual void OnRelease(bool /*isClick*/) {}
  void OnDisable() override;
  void AnnounceClick();

 private:
  friend class UiInput;
  void SetPressed(bool isPressed);

  bool isPressed_ = false;
  float squash_ = 0;
  Tween squashTween_;

  EDGEWISE_FIELDS(Control, (UiComponent), interactable, greysWhenLocked, reach, pressedScale, silent)
};

}  // namespace edgewise
