#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

/// The circle battle's heads-up display, whose two halves take the taps.
class UIIngameControl final : public SingletonClass<UIIngameControl> {
 public:
  void AttackSide(SideCircle side) { OnInputAttack(side); }
  /// Hides the prompt.
  void StartGame();
  void UpdateHpBar(int currentHp, int maxHp);

  Signal<SideCircle> OnInputAttack;
  Ref<Image> hpBarImg;
  Ref<Text> hpTxt;
  Ref<CircleBattleManager> circleBattleManager;
  std::vector<Ref<Image>> healthUI;
  Ref<Text> tapToPlayTxt, fruitExtantTxt, txtGoldEarn;
  Ref<SceneObject> canvasUI;
  /// Holds the prompt, and takes the first tap.
  Ref<SceneObject> startArea;
  /// Shown once the hero has no health left.
  Ref<SceneObject> knockOut;

 private:
  void OnCreate() override;
  void UpdateGold(std::int64_t gold);
  void UpdateFruit(int amount, int total);

  Tween bump_;

  EDGEWISE_FIELDS(UIIngameControl, (SingletonClass<UIIngameControl>), hpBarImg, hpTxt, circleBattleManager,
                  healthUI, tapToPlayTxt, fruitExtantTxt, txtGoldEarn, canvasUI, startArea, knockOut)
};

}  // namespace edgewise
