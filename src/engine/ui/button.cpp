/*
 * Raises a control's press and release as events; `firesOnPress` decides which of the two also
 * clicks, after its own event.
 */
#include "engine/ui/button.h"

#include "engine/scene/register.h"

namespace edgewise {

void Button::OnPress(Vec2) {
  onPress();
  if (firesOnPress) Click();
}

void Button::OnRelease(bool isClick) {
  onRelease();
  if (isClick && !firesOnPress) Click();
}

void Button::Click() {
  AnnounceClick();
  onClick();
}

EDGEWISE_COMPONENT(Button, SetInteractable)

}  // namespace edgewise
