/*
 * Runs the hero's fight as a chain of timed strikes. Attack starts a strike or notes a wish for
 * the next; DoAttack plays it and books Ready, which either goes on with the combo or returns to
 * idle. In between, the animation's event calls Hit, which hands the stored lastAttack to whatever
 * the ray meets. New strikes and blows cancel the booked Ready first, so an old one cannot end
 * what follows it.
 */
#include "minigames/circle/character_control.h"

#include "engine/base/time.h"
#include "engine/physics/ray_cast.h"
#include "engine/scene/register.h"
#include "game/fighter/katana_mount.h"
#include "game/fighter/weapon_vfx.h"
#include "game/user_save_data.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(CharacterControl, Attack, Ready)

void CharacterControl::Check(const ContentNode& node) const {
  // Strike reads the list without a check, and NextComboIndex divides by its size.
  if (currentComboList.empty()) node.Fail("the combo needs at least one strike");
}

void CharacterControl::OnUpdate() {
  // During a strike this only renews the wish for another, so the combo runs on without a gap.
  if (autoAttack) Attack();
  if (!health->IsDead()) CircleBattleManager::Ins()->FaceNearestEnemy(Object());
}

void CharacterControl::Attack() {
  if (health->IsDead()) return;
  if (currentState == CHARACTER_STATE::COMBO) {
    // A flag and not a count: several taps during one strike bring one more strike.
    continueCombo = true;
    return;
  }
  // The first strike is number 0. Later ones go on from the last, however long the pause, so three
  // strikes run 0, 1, 2, 0.
  Strike(lastAttack && !continueCombo ? NextComboIndex() : 0);
}

void CharacterControl::Strike(int index) {
  comboIndex = index;
  DoAttack(currentComboList[index], CHARACTER_STATE::COMBO, index);
}

void CharacterControl::DoAttack(const AttackInfoConfigData& attackInfoData, CHARACTER_STATE state,
                                int combo) {
  databinding->PlayAttack(combo);
  currentState = state;
  lastAttack = attackInfoData;
  lastAttackTime = static_cast<float>(Time::Now());
  // The end of a flinch that this strike cuts short must not end the strike as well.
  CancelCalls();
  CallAfter(attackInfoData.duration, "Ready");
  CircleBattleManager::Ins()->effects->Swing();
}

void CharacterControl::Ready() {
  // The wish is cleared before the strike starts, so that it is spent once.
  if (std::exchange(continueCombo, false))
    Strike(NextComboIndex());
  else
    currentState = CHARACTER_STATE::IDLE;
}

void CharacterControl::Hit() {
  if (!lastAttack) return;
  const Ray ahead{Object().Position(), Object().Forward()};
  // The ray is as long as the first ring's radius, so enemies on the outer rings are out of reach.
  const std::optional<RayHit> hit = RayCast(ahead, CircleBattleManager::Ins()->Radius(), hitLayerMask);
  if (!hit) return;
  for (const auto& component : hit->collider->Object().Components()) {
    // Inside this class the bare name IHitable means the base for AttackInfoConfigData. Only the
    // first component that takes hits gets this one.
    if (auto* target = dynamic_cast<IHitable*>(component.get())) return target->HitHandle(&*lastAttack);
  }
}

void CharacterControl::HitHandle(const AttackInfoConfigData* attackData) {
  // Also stops a strike that was waiting to follow. After a fatal blow no new Ready is booked, so
  // the fallen hero does not strike again.
  CancelCalls();
  if (!attackData) return TakeBlow();
  Flinch(attackData->idx);
  ShowStrike(*attackData, hitPos->Position(), currentDirection);
}

void CharacterControl::TakeBlow() {
  constexpr int kBlowDamage = 10;
  // Read before the health changes, so that the fatal blow still shows its effect and blows after
  // it do not.
  const bool wasStanding = !health->IsDead();
  health->HPChange(kBlowDamage);
  if (wasStanding) CircleBattleManager::Ins()->effects->Hurt(hitPos->Position(), health->IsDead());
  health->IsDead() ? databinding->SetIsDead(true) : Flinch(0);
}

void CharacterControl::Flinch(int reaction) {
  databinding->PlayHit(reaction);
  CallAfter(hitRecoveryTime, "Ready");
}

void CharacterControl::LoadSkin(Asset<Texture> skin, Color hairColor, const WeaponConfig& mainWp) {
  bodyMesh->OwnMaterial().texture = std::move(skin);
  // A hero may have no hair to colour, and a weapon no light.
  if (hairRenderer) hairRenderer->OwnMaterial().color = hairColor;
  const WeaponModel& model = mainWp.ModelAt(UserSaveData::Ins()->currentIndexWeapon);
  if (const Ref<WeaponVFX> light = MountKatana(*model.weaponModel, spineMainWp).Get<WeaponVFX>()) {
    light->ChangeColor(model.vfxWeapon);
    light->SetActive(true);
  }
}

}  // namespace edgewise
