/*
 * Ties the free spin's wait to one named timer of TimeCounter, so every reader sees the same
 * countdown. Count has to run before TimeLeft can give a text, because an unknown timer reads as
 * empty.
 */
#include "screens/countdowns/free_spin_wait.h"

#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "screens/countdowns/time_counter.h"

namespace edgewise::free_spin_wait {

void Count() {
  // A wait that ended while the game was closed calls LuckySpinFinishCountDown before this call
  // returns, since the first tick is immediate.
  TimeCounter::Ins()->TimeDecreaseStart(DuelRequests::kFreeSpinCountdown, UserSaveData::Ins()->timeMMLuckySpinCD,
                                        GameConfig::Ins().mmLuckySpinConfigs.refeshTime,
                                        [] { GameManager::Ins()->LuckySpinFinishCountDown(); });
}

std::string TimeLeft() {
  return TimeCounter::Ins()->GetTime(DuelRequests::kFreeSpinCountdown);
}

}  // namespace edgewise::free_spin_wait
