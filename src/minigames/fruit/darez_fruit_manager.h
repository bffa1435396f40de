#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/singleton_mono.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fruit/blade_control.h"
#include "minigames/fruit/fruit_spawner.h"

namespace edgewise {

/// The fruit game's controller: it counts lives, fruit and coins, books the level when the game ends, opens
/// the reward dialog, and leads back to the battle scene when the duel's controller asks. The game cannot be
/// lost; running out of lives only ends it early.
class DarezFruitManager final : public SingletonClass<DarezFruitManager> {
 public:
  static constexpr int kLives = 3;

  // The course of the game.
  void StartGame();
  void HeathDown(int healthValue);
  /// Ends the game if every fruit has been cut or has fallen.
  void EndingComboMode();
  void GameOver();
  /// Only the first call counts.
  void EndGame();
  void ReturnBattleScene();

  // Coins and display (darez_fruit_manager_display.cpp).
  /// Pays a slash, given where its fruits were cut.
  void ShowUIPrize(const std::vector<Vec3>& positions);
  void AddGold() { AddGoldWithCombo(eachFruitReward); }
  void AddGoldWithCombo(std::int64_t gold);
  void AddScore(int scoreAdd);
  void ActiveUI(bool isActive) { canvasUI->SetActive(isActive); }
  void UpdateGold();
  void UpdateScore();
  void UpdateFruitExtant();
  void UpdateHealthUI();
  void ShakeCamera();

  // Authored.
  Ref<FruitSpawner> fruitSpawner;
  Ref<BladeControl> bladeControl;
  Ref<Text> txtGoldEarn, scoreTxt, tapToPlayTxt, fruitExtantTxt;
  /// Icon i shows while more than i lives are left.
  std::vector<Ref<Image>> healthUI;
  Ref<SceneObject> canvasUI, tutorialObj;
  /// Takes the tap that starts the game.
  Ref<SceneObject> startArea;
  /// Shown for each lost life; it hides itself.
  Ref<SceneObject> hurtFlash;

  // The running game.
  const DarezFruitConfig* config = nullptr;
  int health = kLives;
  int score = 0;
  std::int64_t goldEarn = 0, totalPrize = 0, eachFruitReward = 0;
  /// The fruits of all waves; those still to be thrown; those neither cut nor fallen yet.
  int totalFruit = 0, amountFruit = 0, totalFruitEndLife = 0;
  bool isEnding = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowReward();
  void FlashHurt();

  Tween shake_;

  EDGEWISE_FIELDS(DarezFruitManager, (SingletonClass<DarezFruitManager>), fruitSpawner, bladeControl,
                  txtGoldEarn, healthUI, scoreTxt, tapToPlayTxt, fruitExtantTxt, canvasUI, tutorialObj,
                  startArea, hurtFlash)
};

}  // namespace edgewise
