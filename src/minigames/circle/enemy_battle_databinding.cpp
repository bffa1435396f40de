/*
 * Turns an enemy's states into animator parameters, and passes the attack clip's hit back to the
 * EnemyBattle found among its parents.
 */
#include "minigames/circle/enemy_battle_databinding.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "minigames/circle/enemy_battle.h"

namespace edgewise {

EDGEWISE_COMPONENT(EnemyBattleDatabinding, Hit)

void EnemyBattleDatabinding::OnCreate() {
  enemyBattle = Object().GetInParents<EnemyBattle>();
}

void EnemyBattleDatabinding::PlayIdle() {
  constexpr float kLatestStart = 3;
  animator->SetEnabled(true);
  animator->Play("KB_Idle_1", Random().Float(0, kLatestStart));
  // A trigger left unspent from the last life could otherwise fire in this one.
  animator->ResetTrigger(KEY_Attack);
  for (const AnimatorKey fall : DEAD) animator->ResetTrigger(fall);
  SetSpeedMove(0);
  SetIsDead(false);
}

void EnemyBattleDatabinding::SetIsDead(bool isDead) {
  // The old flag is read before it is overwritten, so only the change from alive to dead picks a
  // fall. Repeated calls with true trigger nothing.
  if (isDead && !animator->GetBool(KEY_DEAD)) animator->SetTrigger(Random().Pick(DEAD));
  animator->SetBool(KEY_DEAD, isDead);
}

void EnemyBattleDatabinding::Hit() {
  enemyBattle->Hit();
}

}  // namespace edgewise
