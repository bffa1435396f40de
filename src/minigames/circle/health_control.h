#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// The hit points of a fighter in the circle battle.
class HealthControl final : public Component {
 public:
  static constexpr int kFullHealth = 100;

  void SetUpHealth(int HP) { currentHP = maxHP = HP; }
  /// Takes that many away.
  void HPChange(int hpChange);
  bool IsDead() const { return currentHP <= 0; }

  int currentHP = 0, maxHP = 0;
  /// The current and the full health.
  Signal<int, int> OnHPChange;
  /// For every change that leaves none.
  Signal<> OnDead;

  EDGEWISE_FIELDS(HealthControl, (Component), currentHP, maxHP)
};

}  // namespace edgewise
