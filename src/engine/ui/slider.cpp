/*
 * Turns drags into a value and shows it through the filled image and the handle's anchors.
 * SetValue compares the value after rounding and clamping, so a drag that ends on the same step
 * raises no event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/register.h"

namespace edgewise {

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // The minimum is applied last, so it wins should it exceed the maximum.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
  if (fill) fill->fillAmount = Fraction();
  if (handle) handle->SetAnchors({Fraction(), handle->AnchorMin().y}, {Fraction(), handle->AnchorMax().y});
}

void Slider::OnDrag(Vec2 position) {
  // The handle's anchors are fractions of its parent, so the drag is measured along the rectangle
  // found from there.
  const UiRect& track = handle ? *handle->Object().Parent()->GetInParents<UiRect>() : GetRect();
  const float x = track.Object().ToLocal(Vec3(position, 0)).x;
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.Bounds().min.x, track.Bounds().max.x, x)));
}

EDGEWISE_COMPONENT(Slider, SetValue, SetInteractable)

}  // namespace edgewise
