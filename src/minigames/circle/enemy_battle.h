#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "minigames/circle/attack_info.h"
#include "minigames/circle/enemy_battle_databinding.h"

namespace edgewise {

/// A pooled enemy of the circle battle. Any hit kills it and flings it away; it goes limp against the first
/// thing tagged "Wall".
class EnemyBattle final : public Component, public IHitable<AttackInfoConfigData> {
 public:
  /// The height of every fighter's origin in the arena, along which the hero's strike reaches out.
  static constexpr float kStandingHeight = 0.4f;

  /// Brings it to life where it stands, facing the hero.
  void SetUp(int place);
  void ResetEnemy();
  void MoveNextCirclePosition(Vec3 pos);
  void Attack() { databinding->PlayAttack(); }
  /// Its blade arrives.
  void Hit();
  void HitHandle(const AttackInfoConfigData* attack) override;
  void SetEnableRagdoll(bool isOn);
  /// Keeps the limbs at their height, or frees them altogether.
  void SetDragdoll(bool isLevel);
  bool IsDead() const { return hp <= 0; }

  // Authored.
  Ref<EnemyBattleDatabinding> databinding;
  Ref<Collider> mainCollide;
  Ref<SceneObject> model, hitPos;
  Ref<Renderer> face;
  Asset<Texture> livingFace, deadFace;
  /// Shown while it stands, and while it flies.
  Ref<SceneObject> whileAlive, whileFlying;
  /// The dead lie on a layer that the hero's strikes pass through.
  Layer livingLayer, deadLayer;

  // The running fight.
  Vec3 lookPos{};  ///< From the hero to where it was set up.
  SideCircle side = SideCircle::RIGHT;
  int hp = 0;
  int segmentInCircle = 0;
  Signal<> OnDead;
  Ref<Rigidbody> rigid;
  std::vector<Ref<Rigidbody>> rigidsRagdoll;
  std::vector<Ref<Collider>> collidesRagdoll;

 private:
  void OnCreate() override;
  void OnContact(const Contact& contact);
  void ShowAlive(bool isAlive);
  void Fling();

  Tween step_;

  EDGEWISE_FIELDS(EnemyBattle, (Component), databinding, mainCollide, model, hitPos, face, livingFace,
                  deadFace, whileAlive, whileFlying, livingLayer, deadLayer)
};

}  // namespace edgewise
