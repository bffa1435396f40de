#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace edgewise {

/// A number chosen by dragging from left to right.
class Slider : public Control {
 public:
  Slider() { pressedScale = 1; }

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  /// A filled image that follows the value.
  Ref<Image> fill;
  /// Travels the width of its parent.
  Ref<UiRect> handle;
  /// Raised when the value really changes, by a drag or from code.
  Event<float> onValueChanged;

  float Value() const { return value; }
  /// From 0 at the minimum to 1 at the maximum.
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }
  /// Clamps it to the range.
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);

 private:
  void OnEnable() override { SetValueWithoutNotify(value); }
  void OnPress(Vec2 position) override { OnDrag(position); }
  void OnDrag(Vec2 position) override;

  float value = 0;

  EDGEWISE_FIELDS(Slider, (Control), minValue, maxValue, wholeNumbers, fill, handle, onValueChanged, value)
};

}  // namespace edgewise
