/*
 * Takes damage from a fighter's health and reports the result through signals.
 */
#include "minigames/circle/health_control.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(HealthControl)

void HealthControl::HPChange(int hpChange) {
  currentHP -= hpChange;
  if (IsDead()) {
    OnDead();
    // Clamped after OnDead, so its listeners can still read the excess: 10 less 25 shows them -15,
    // while OnHPChange reports 0.
    currentHP = 0;
  }
  OnHPChange(currentHP, maxHP);
}

}  // namespace edgewise
