#pragma once

#include "minigames/circle/character_databinding.h"
#include "minigames/circle/health_control.h"

namespace edgewise {

/// A simpler hero for the circle battle: any press plays the next of five strikes, and none does harm.
class MainCharacterControl final : public Component {
 public:
  void Attack();
  void DoAttack(int combo);

  Ref<CharacterDatabinding> databinding;
  Ref<HealthControl> health;
  int comboIndex = -1;

 private:
  void OnUpdate() override;

  EDGEWISE_FIELDS(MainCharacterControl, (Component), databinding, health, comboIndex)
};

}  // namespace edgewise
