/*
 * Turns the hero to the nearest enemy in each update and plays the next strike of a repeating
 * combo on a press.
 */
#include "minigames/circle/main_character_control.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(MainCharacterControl, Attack, DoAttack)

void MainCharacterControl::OnUpdate() {
  CircleBattleManager::Ins()->FaceNearestEnemy(Object());
  if (Input::Primary().wasPressed) Attack();
}

void MainCharacterControl::Attack() {
  constexpr int kStrikes = 5;
  // The index starts at -1, so the first press plays strike 0. After strike 4, (4 + 1) % 5 leads
  // back to 0.
  comboIndex = (comboIndex + 1) % kStrikes;
  DoAttack(comboIndex);
}

void MainCharacterControl::DoAttack(int combo) {
  constexpr float kStrikeTime = 1;
  databinding->PlayAttack(combo);
  // For a companion on the same object; this controller is always ready.
  After(kStrikeTime, [this] { Object().SendMessage("Ready"); });
}

}  // namespace edgewise
