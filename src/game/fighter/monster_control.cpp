/*
 * Carries a monster's clip events from its model to its MonsterControl, and the control's steps
 * and reactions back to the animator as parameters.
 */
#include "game/fighter/monster_control.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MonsterDataBinding, Hit, PlaySound)
EDGEWISE_COMPONENT(MonsterControl)
EDGEWISE_STATE_BEHAVIOUR(StateMonster)

void MonsterDataBinding::Check(const ContentNode& node) const {
  // TimeHit and NameHit use the clip without a check of their own.
  if (!hitClip) node.Fail("a monster needs a hitClip");
}

void MonsterDataBinding::SetIsHit(bool isHit) {
  // Passing false does nothing; it does not take back a trigger already set.
  if (isHit) anim->SetTrigger(KEY_Hit);
}

void MonsterDataBinding::SetDead(bool isDead) {
  if (isDead) anim->SetTrigger(KEY_Dead);
}

void MonsterDataBinding::Hit() {
  monsterControl->Hit();
}

void MonsterDataBinding::PlaySound() {
  monsterControl->PlaySound();
}

void MonsterControl::AnimateStep(MoveStepType step) {
  constexpr float kRunning = 5;
  // Other steps leave the speed as it was, and AnimateHalt brings it back to 0.
  if (step == MoveStepType::Run) dataBinding->SetMoveSpeed(kRunning);
}

void StateMonster::OnStateEnter(Animator& animator, const std::string& state) {
  if (state != stateName) return;
  // Looked up on the first matching entry and kept for later ones.
  if (!dataBinding) dataBinding = animator.Get<MonsterDataBinding>();
  dataBinding->SetPlayCombo(0);
  dataBinding->SetComboIndex(0);
}

}  // namespace edgewise
