#pragma once

#include <array>

#include "engine/animation/animator.h"

namespace edgewise {

class EnemyBattle;

/// Between an enemy of the circle battle and its animator.
class EnemyBattleDatabinding final : public Component {
 public:
  /// Starts afresh, somewhere in the idle loop, so that the enemies do not breathe in step.
  void PlayIdle();
  void PlayAttack() { animator->SetTrigger(KEY_Attack); }
  void SetSpeedMove(float speed) { animator->SetFloat(KEY_SpeedMove, speed); }
  void SetIsDead(bool isDead);
  /// The attack clip's event.
  void Hit();

  Ref<Animator> animator;
  Ref<EnemyBattle> enemyBattle;

 private:
  static constexpr AnimatorKey KEY_SpeedMove{"SpeedMove"}, KEY_Attack{"Attack"}, KEY_DEAD{"IsDead"};
  static constexpr std::array<AnimatorKey, 3> DEAD{"Dead_0", "Dead_1", "Dead_2"};

  void OnCreate() override;

  EDGEWISE_FIELDS(EnemyBattleDatabinding, (Component), animator)
};

}  // namespace edgewise
