/*
 * Runs a round of the fruit game from the first tap to the reward dialog. OnStart checks the waves
 * and fills the counters and config, which StartGame then relies on. Fruits report back through
 * HeathDown and EndingComboMode; the last life lost and the last fruit settled both lead to
 * EndGame, which stops the spawner, has the open slash paid and shows the reward after a delay.
 */
#include "minigames/fruit/darez_fruit_manager.h"

#include "core/scenes/scene_loader.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "minigames/booking/book_mini_game.h"
#include "minigames/prompts/blink.h"
#include "platform/log.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(DarezFruitManager, StartGame, GameOver, AddScore, ActiveUI)

void DarezFruitManager::OnCreate() {
  // The flag is set in the same step as it is read, so the tutorial shows only if the flag was
  // still unset, and the next visit finds it set.
  tutorialObj->SetActive(!std::exchange(UserSaveData::Ins()->isShowedFirstTutMinigame, true));
  DuelRequests::Current().onReturnBattleScene.Add(this, &DarezFruitManager::ReturnBattleScene);
}

void DarezFruitManager::OnStart() {
  config = &GameConfig::Ins().darezFruitConfig;
  fruitSpawner->CheckWaves(config->waveFruits);
  amountFruit = totalFruitEndLife = totalFruit = config->TotalFruit();
  totalPrize = UserSaveData::Ins()->CalcLevel() * (GameConfig::Ins().baseGameReward / 2);
  // Whole coins only: a totalPrize of 500 over 30 fruits gives 16 each, and the remaining 20 are
  // dropped. Without fruit the reward is 0, which avoids dividing by zero.
  eachFruitReward = totalFruit > 0 ? totalPrize / totalFruit : 0;
  log::Error("eachFruitReward: {}", eachFruitReward);

  ActiveUI(true);
  UpdateGold();
  UpdateScore();
  UpdateFruitExtant();
  UpdateHealthUI();
  ShowBlinking(*tapToPlayTxt);
  GameEvent::Ins()->onLevelEnter();
}

void DarezFruitManager::StartGame() {
  // A second tap in a running game would otherwise start the waves again from the first one.
  if (isEnding || bladeControl->IsGameRun()) return;
  HideAll({tapToPlayTxt, startArea, tutorialObj});
  fruitSpawner->StartGame(config->waveFruits);
  bladeControl->OnTotalCut.Assign(this, &DarezFruitManager::ShowUIPrize);
  bladeControl->GameRun(true);
}

void DarezFruitManager::HeathDown(int healthValue) {
  // Fruits still in the air can be missed after the end, so late calls are ignored.
  if (isEnding || health <= 0) return;
  health -= healthValue;
  FlashHurt();
  health > 0 ? UpdateHealthUI() : GameOver();
}

void DarezFruitManager::EndingComboMode() {
  if (totalFruitEndLife <= 0) EndGame();
}

void DarezFruitManager::GameOver() {
  health = 0;
  if (isEnding) return;
  UpdateHealthUI();
  bladeControl->GameRun(false);
  EndGame();
}

void DarezFruitManager::EndGame() {
  // Long enough for the last prizes to rise and be counted.
  constexpr float kRewardDelay = 2;
  if (std::exchange(isEnding, true)) return;
  fruitSpawner->EndGame();
  // The blade reports a slash only once the finger slows down or touches again, so the slash that
  // ended the game is collected here.
  bladeControl->ReportSlash();
  GameEvent::Ins()->onLevelEnd(UserSaveData::Ins()->currentLevel, LevelDifficulty::Easy,
                               PassLevelStatus::Pass);
  BookMiniGame(goldEarn);
  AfterReal(kRewardDelay, [this] { ShowReward(); });
}

void DarezFruitManager::ShowReward() {
  ActiveUI(false);
  DialogManager::Ins()->ShowWithParams("MiniGameWin", {goldEarn});
}

void DarezFruitManager::ReturnBattleScene() {
  // This controller is gone by the time the scene has loaded.
  SceneLoader::Ins()->onSceneLoaded.Add(GameManager::Ins(),
                                        [] { GameManager::Ins()->OnSetUpNewLevel(true); });
  SceneLoader::Ins()->LoadScene(GameManager::kBattleScene);
}

}  // namespace edgewise
