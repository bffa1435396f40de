/*
 * Changes the save data in memory first and writes it once at the end, so that coins and counters
 * are stored together.
 */
#include "minigames/booking/book_mini_game.h"

#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"

namespace edgewise {

void BookMiniGame(std::int64_t coins) {
  GameManager::Ins()->lastCoinSource = "MiniGame";
  GameManager::Ins()->lastCoinItemId = "NoThank";
  UserSaveData& save = *UserSaveData::Ins();
  save.lastUnreceiveCoin = coins;
  ++save.currentLevel;
  // Asks about the level just raised above, so the order of these lines matters.
  save.currentLevelEnemy += level_rules::IsBossLevel(save.currentLevel) ? 2 : 1;
  ++save.currentStageProcess;
  ++save.currentMiniGamePlayed;
  save.Save();
}

}  // namespace edgewise
