/*
 * Keeps a state that is on or off and shows it by changing a sprite; a click goes through SetOn,
 * which raises the event after the new state is stored.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/register.h"

namespace edgewise {

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn = on;
  const Asset<Texture>& sprite = on ? onSprite : offSprite;
  if (targetGraphic && sprite) targetGraphic->sprite = sprite;
}

void Toggle::OnRelease(bool isClick) {
  if (!isClick) return;
  AnnounceClick();
  SetOn(!isOn);
}

EDGEWISE_COMPONENT(Toggle, SetOn, SetInteractable)

}  // namespace edgewise
