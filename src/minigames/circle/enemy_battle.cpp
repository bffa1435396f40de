/*
 * Carries a pooled enemy from set-up through its steps inwards to death, flight and ragdoll. While
 * it lives, its main body is kinematic and tweens move it; HitHandle hands the body to physics,
 * and the first wall contact hands the limbs over as well. ResetEnemy undoes all of this, so SetUp
 * can start a new life from any state.
 */
#include "minigames/circle/enemy_battle.h"

#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(EnemyBattle, Attack)

void EnemyBattle::OnCreate() {
  rigid = Get<Rigidbody>();
  rigidsRagdoll = model->GetAllInChildren<Rigidbody>();
  collidesRagdoll = model->GetAllInChildren<Collider>();
  mainCollide->onContactEnter.Add(this, &EnemyBattle::OnContact);
}

void EnemyBattle::SetUp(int place) {
  constexpr float kFirstScale = 0.2f, kGrowTime = 0.25f;
  const CircleBattleManager& arena = *CircleBattleManager::Ins();
  // The reset must come first: it clears the rotation and sets the standing height, which lookPos
  // and the facing build on.
  ResetEnemy();
  segmentInCircle = place;
  hp = 1;
  lookPos = Object().Position() - arena.playerTarget->Position();
  Object().SetRotation(LookRotation(-lookPos));
  side = arena.lineSide->ToLocal(Object().Position()).z > 0 ? SideCircle::LEFT : SideCircle::RIGHT;
  Object().SetLocalScale(kFirstScale);
  ScaleTo(Object(), 1.f, kGrowTime).SetEase(Ease::OutBack);
}

void EnemyBattle::ResetEnemy() {
  // The call that hides a dead enemy must not reach its next life.
  CancelCalls();
  KillTweens(Object());
  databinding->PlayIdle();
  SetEnableRagdoll(false);
  // This follows the ragdoll switch, so the main collider ends up enabled even if it is among the
  // model's colliders.
  mainCollide->SetEnabled(true);
  rigid->isKinematic = true;
  rigid->Stop();
  const Vec3 place = Object().Position();
  Object().SetPosition({place.x, kStandingHeight, place.z});
  Object().SetRotation(kNoRotation);
  ShowAlive(true);
}

void EnemyBattle::MoveNextCirclePosition(Vec3 pos) {
  constexpr float kStepSpeed = 2, kStepTime = 0.4f;
  databinding->SetIsDead(false);
  // The speed only feeds the animator. The move takes kStepTime however far it goes.
  databinding->SetSpeedMove(kStepSpeed);
  step_.Kill();
  step_ = MoveTo(Object(), pos, kStepTime).OnComplete(this, [this] { databinding->SetSpeedMove(0); });
}

void EnemyBattle::Hit() {
  CircleBattleManager::Ins()->characterControl->HitHandle(nullptr);
}

void EnemyBattle::HitHandle(const AttackInfoConfigData* attack) {
  constexpr float kLyingTime = 15;
  // One death per life: later hits must not fling the body, show the prize or report the death
  // again.
  if (IsDead()) return;
  hp = 0;
  Fling();
  databinding->SetIsDead(true);
  ShowAlive(false);
  CircleBattleManager& arena = *CircleBattleManager::Ins();
  arena.effects->Kill(hitPos->Position(), attack ? attack->angleSlashFx : 0);
  arena.ShowPrize(Object().Position());
  // Real seconds, because Kill has just slowed the game clock.
  AfterReal(kLyingTime, [this] { Object().SetActive(false); });
  // The signal is emptied before its handlers run, so handlers attached for the next life during
  // the call are kept. By now hp is 0, so they see a dead enemy.
  std::exchange(OnDead, {})();
}

void EnemyBattle::Fling() {
  constexpr float kForce = 300;
  const Vec3 scatter{Random().Float(-1, 1), Random().Float(1, 3), Random().Float(-5, 5)};
  // A step still running would go on setting the position against the physics.
  step_.Kill();
  rigid->isKinematic = false;
  // lookPos points away from the hero and keeps its length, so a greater distance means a harder
  // push. A lookPos of (2, 0, 0) with a scatter of (0.5, 2, -1) gives (750, 600, -300).
  rigid->AddForce((lookPos + scatter) * kForce);
}

void EnemyBattle::OnContact(const Contact& contact) {
  // The enabled animator marks a body that is not yet limp. It is switched off below, so further
  // wall contacts do nothing until PlayIdle enables it again.
  if (!IsDead() || contact.other.Object().tag != "Wall" || !databinding->animator->IsEnabled()) return;
  SetEnableRagdoll(true);
  databinding->animator->SetEnabled(false);
  whileFlying->SetActive(false);
  CircleBattleManager::Ins()->effects->Land(contact.point);
}

void EnemyBattle::SetEnableRagdoll(bool isOn) {
  for (const Ref<Rigidbody>& limb : rigidsRagdoll) {
    limb->isKinematic = !isOn;
    limb->Stop();
  }
  for (const Ref<Collider>& collider : collidesRagdoll) collider->SetEnabled(isOn);
}

void EnemyBattle::SetDragdoll(bool isLevel) {
  for (const Ref<Rigidbody>& limb : rigidsRagdoll) {
    limb->constraints.clear();
    if (isLevel) limb->constraints.push_back(Freeze::PositionY);
  }
}

void EnemyBattle::ShowAlive(bool isAlive) {
  Object().layer = isAlive ? livingLayer : deadLayer;
  face->OwnMaterial().texture = isAlive ? livingFace : deadFace;
  whileAlive->SetActive(isAlive);
  whileFlying->SetActive(!isAlive);
}

}  // namespace edgewise
