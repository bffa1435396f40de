/*
 * Shows or hides one side's cue anew in each late update, from the manager's nearest enemy and the
 * hero's health.
 */
#include "minigames/circle/side_cue.h"

#include "engine/scene/register.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(SideCue)

void SideCue::OnLateUpdate() {
  const CircleBattleManager& arena = *CircleBattleManager::Ins();
  const Ref<EnemyBattle> enemy = arena.GetNearestEnemy();
  const bool isDue = enemy && enemy->side == side && !arena.characterControl->health->IsDead();
  // Only a due cue is sure to have an enemy to read the position from.
  if (isDue) marker->SetPosition(enemy->Object().Position());
  marker->SetActive(isDue);
  litPad->SetActive(isDue);
}

}  // namespace edgewise
