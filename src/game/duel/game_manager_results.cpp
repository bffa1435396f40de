/*
 * Books the end of a duel and leads on to the next level. A win or loss is reported and its coins
 * are stored as unclaimed, to be paid later by CreditUnclaimedCoins or cancelled by a revive.
 * OnSetUpNewLevel then goes through the chest room, if it is due, and starts whatever level the
 * save data now names.
 */
#include "core/economy/user_currency.h"
#include "core/records/local_data.h"
#include "core/scenes/scene_loader.h"
#include "core/views/view_manager.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "game/duel_hud.h"
#include "game/effects/key_gacha_pool.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

void ReportLevelEnd(PassLevelStatus status) {
  GameEvent& hub = *GameEvent::Ins();
  const int level = UserSaveData::Ins()->currentLevel;
  hub.onShowBannerAds();
  hub.onLevelEnd(level, level_rules::DifficultyOf(level), status);
}

}  // namespace

void GameManager::OnWin() {
  // Only the first call for a duel counts, or the level would rise twice. AbandonDuel clears the
  // flag for the next one.
  if (std::exchange(isWon_, true)) return;
  StoreStars();
  // Must come before the level is raised, since the report reads the level from the save data.
  ReportLevelEnd(PassLevelStatus::Pass);
  UserSaveData& save = *UserSaveData::Ins();
  ++save.currentLevel;
  // The step is looked up with the level already raised: after winning level 7 it is the step for
  // level 8.
  save.currentLevelEnemy += level_rules::EnemyLevelStep(save.currentLevel);
  ++save.currentStageProcess;
  StoreUnclaimedCoins(true);
  currentState = GameState::EndFight;
}

void GameManager::OnLose() {
  StoreUnclaimedCoins(false);
  currentLoseRound = currentRound;
  currentState = GameState::EndFight;
  ReportLevelEnd(PassLevelStatus::Fail);
}

// The result shows them seconds later; a run that ends before that must not lose them.
void GameManager::StoreStars() {
  DuelHud* const hud = DuelHud::Find();
  if (!hud) return;
  UserSaveData& save = *UserSaveData::Ins();
  // Both totals are kept: with 12 stars before and 3 settled now, the last total is 12 and the
  // current one 15.
  save.lastStarCollected = save.currentStarCollected;
  save.currentStarCollected += hud->SettleStars();
}

// For a player who leaves before collecting: what collecting would have paid without an advertisement. The
// result screen doubles it when it spends a cash boost.
void GameManager::StoreUnclaimedCoins(bool isWin) {
  UserSaveData& save = *UserSaveData::Ins();
  save.lastUnreceiveCoin =
      level_rules::ResultReward(save.currentLevel, GameConfig::Ins().baseGameReward, isWin);
  lastCoinSource = isWin ? "Win_Round" : "Lose_Round";
  lastCoinItemId = "NoThank";
  save.SaveAndNotify();
}

void GameManager::CreditUnclaimedCoins() {
  UserSaveData& save = *UserSaveData::Ins();
  const std::int64_t coins = save.lastUnreceiveCoin;
  if (coins == 0) return;
  GameEvent::Ins()->onResourceChanged("Source", lastCoinSource, lastCoinItemId, "Coin",
                                      static_cast<int>(coins), save.currentLevel);
  // Holds the payment and the cleared amount together until the scope ends, so that the same coins
  // are not paid again.
  const LocalData::Transaction together;
  UserCurrency::Ins()->Cash().AddValue(static_cast<double>(coins), true);
  save.lastUnreceiveCoin = 0;
  save.Save();
}

void GameManager::SetUpMoreTurn() {
  UserSaveData& save = *UserSaveData::Ins();
  // OnLose has stored coins for the loss, but the duel now goes on and will have another result.
  save.lastUnreceiveCoin = 0;
  save.SaveAndNotify();
  hasRevive = true;
  HideVictoryCameras();
  ShowReviveCamera(true);
  ViewManager::Ins()->ShowWithParams(DuelHud::kViewName, {true, true});
  Hero()->Revive([this] {
    ShowReviveCamera(false);
    ActiveTurn(PlayerPos::Player1);
    GameEvent::Ins()->onRevive();
  });
}

void GameManager::OnSetUpNewLevel(bool gotoNextLevel) {
  AfterChestRoom([this, gotoNextLevel] { SetUpNewLevel(gotoNextLevel); });
}

void GameManager::SetUpNewLevel(bool gotoNextLevel) {
  KeyGachaPool::Ins()->ResetPool();
  // The flag is read and cleared in one step. After the fruit scene the battle scene has to come
  // back first, so no level is built here.
  if (std::exchange(isPLayingMiniGame, false)) return DuelRequests::Current().onReturnBattleScene();
  // A run that began in another scene has no duel yet; loading the battle scene starts it.
  if (!hasStarted_) return SceneLoader::Ins()->LoadScene(kBattleScene);
  HideVictoryCameras();
  int& winsSinceOffer = UserSaveData::Ins()->currentStageProcess;
  // The count of wins starts over only when going on to the next level; a replay after a loss
  // leaves it alone.
  if (gotoNextLevel && winsSinceOffer == level_rules::kWinsPerSkinOffer) winsSinceOffer = 0;
  OnContinueGame(gotoNextLevel);
}

void GameManager::OnContinueGame(bool /*isWin*/) {
  // Win or loss needs no distinction here: OnWin has already raised the saved level, and after a
  // loss the same one is played again.
  StartLevel(false);
}

}  // namespace edgewise
