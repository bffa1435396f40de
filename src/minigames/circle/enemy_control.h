#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/circle/attack_info.h"
#include "minigames/circle/health_control.h"

namespace edgewise {

class EnemyControl;

/// Between a practice dummy and its animator.
class EnemyDatabinding final : public Component {
 public:
  void SetIsDead(bool isDead);
  /// Only LEFT, RIGHT and UP have a reaction.
  void PlayHit(ENEMY_STATE state);
  /// A clip's event.
  void Dead() {}

  Ref<Animator> animator;
  Ref<EnemyControl> enemyControl;

 private:
  static constexpr AnimatorKey KEY_HIT_UP{"HitUp"}, KEY_HIT_LEFT{"HitLeft"}, KEY_HIT_RIGHT{"HitRight"};
  static constexpr AnimatorKey KEY_DEAD{"IsDead"}, DEAD{"Dead"};

  void OnCreate() override;

  EDGEWISE_FIELDS(EnemyDatabinding, (Component), animator)
};

/// A practice dummy: it drops in from above, and reels in the direction of each strike until it falls.
class EnemyControl final : public Component, public IHitable<AttackInfoConfigData> {
 public:
  void EnemyShow();
  /// A hit without data passes it by.
  void HitHandle(const AttackInfoConfigData* attack) override;
  void EnemyDeadHandle() {}

  Ref<HealthControl> healthControl;
  Ref<EnemyDatabinding> databinding;
  Ref<SceneObject> hitPos;
  int currentDirection = 0;
  Ref<CapsuleCollider> collideEnemy;
  Ref<SceneObject> effectSmoke;

 private:
  void OnCreate() override { databinding = Object().GetInChildren<EnemyDatabinding>(); }

  EDGEWISE_FIELDS(EnemyControl, (Component), healthControl, hitPos, currentDirection, collideEnemy,
                  effectSmoke)
};

}  // namespace edgewise
