/*
 * Looks the in-game view up by name; a view that is no DuelHud gives null.
 */
#include "game/duel_hud.h"

#include "core/views/view_manager.h"

namespace edgewise {

DuelHud* DuelHud::Find() {
  return dynamic_cast<DuelHud*>(ViewManager::Ins()->FindView(kViewName).Get());
}

}  // namespace edgewise
