/*
 * Hit is dropped once IgnoreEvent has set the flag, while PlaySound still reaches the fighter.
 */
#include "game/fighter/player_listener.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(PlayerListener, Hit, PlaySound, IgnoreEvent)

void PlayerListener::Hit() {
  if (player && !isPowerBoot) player->Hit();
}

void PlayerListener::PlaySound() {
  if (player) player->PlaySound();
}

}  // namespace edgewise
