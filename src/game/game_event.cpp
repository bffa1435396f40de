/*
 * Registers GameEvent as a component; its signals need no further code.
 */
#include "game/game_event.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(GameEvent)

}  // namespace edgewise
