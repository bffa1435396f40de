/*
 * Both narrow what is inherited: a group multiplies the alpha and can switch flags off but not on
 * again, and a clip keeps just its overlap with the one above.
 */
#include "engine/ui/ui_group.h"

#include "engine/scene/register.h"
#include "engine/ui/canvases.h"

namespace edgewise {

void UiGroup::Modify(UiState& state) const {
  state.alpha *= Clamp01(alpha);
  state.isInteractable &= interactable;
  state.blocks &= blocks;
}

void UiClip::Modify(UiState& state) const {
  const Rect own = BoundsOnScreen(GetRect().Bounds(), state.toScreen);
  state.clip = Overlap(own, state.clip.value_or(own));
}

EDGEWISE_COMPONENT(UiGroup)
EDGEWISE_COMPONENT(UiClip)

}  // namespace edgewise
