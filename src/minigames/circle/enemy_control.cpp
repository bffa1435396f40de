/*
 * Runs a practice dummy and its animator. EnemyShow restores health, animation and collider and
 * drops the dummy in, so it also serves to bring a fallen one back. HitHandle takes the damage
 * first and then chooses between the fall and a reaction to the strike.
 */
#include "minigames/circle/enemy_control.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "minigames/circle/circle_effects.h"
#include "minigames/circle/enemy_battle.h"

namespace edgewise {

EDGEWISE_COMPONENT(EnemyDatabinding, Dead)
EDGEWISE_COMPONENT(EnemyControl, EnemyShow, EnemyDeadHandle)

void EnemyDatabinding::OnCreate() {
  enemyControl = Object().GetInParents<EnemyControl>();
}

void EnemyDatabinding::SetIsDead(bool isDead) {
  if (isDead && !animator->GetBool(KEY_DEAD)) animator->SetTrigger(DEAD);
  animator->SetBool(KEY_DEAD, isDead);
}

void EnemyDatabinding::PlayHit(ENEMY_STATE state) {
  if (state == ENEMY_STATE::LEFT) animator->SetTrigger(KEY_HIT_LEFT);
  if (state == ENEMY_STATE::RIGHT) animator->SetTrigger(KEY_HIT_RIGHT);
  if (state == ENEMY_STATE::UP) animator->SetTrigger(KEY_HIT_UP);
}

void EnemyControl::EnemyShow() {
  constexpr float kDropHeight = 10, kDropTime = 0.75f;
  const Vec3 place = Object().Position();
  Object().SetPosition({place.x, kDropHeight, place.z});
  healthControl->SetUpHealth(HealthControl::kFullHealth);
  databinding->SetIsDead(false);
  collideEnemy->SetEnabled(true);
  // Hidden now so that switching it on at the landing starts the smoke afresh.
  effectSmoke->SetActive(false);
  MoveTo(Object(), Axis::Y, EnemyBattle::kStandingHeight, kDropTime).OnComplete(this, [this] {
    effectSmoke->SetActive(true);
  });
}

void EnemyControl::HitHandle(const AttackInfoConfigData* attack) {
  if (!attack) return;
  CancelCalls();
  healthControl->HPChange(attack->damage);
  // Checked after the damage: from 100 health, hits of 40 leave 60 and 20, and the third one fells
  // it.
  if (healthControl->IsDead()) {
    databinding->SetIsDead(true);
    collideEnemy->SetEnabled(false);
  } else {
    // The attack's hitPos is a number read as an ENEMY_STATE. The hitPos used below is the dummy's
    // own object.
    databinding->PlayHit(static_cast<ENEMY_STATE>(attack->hitPos));
  }
  ShowStrike(*attack, hitPos->Position(), currentDirection);
}

}  // namespace edgewise
