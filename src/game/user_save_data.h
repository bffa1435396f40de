#pragma once

#include <cstdint>
#include <map>

#include "core/records/user_data.h"
#include "engine/base/date_time.h"
#include "game/config/prize_config.h"

namespace edgewise {

/// The prize of a lucky wheel's spin that has begun. It is stored in the same write as what the spin cost,
/// and cleared in the same write as its payment, so that a run that ends in mid-spin neither loses the prize
/// nor gets the spin back.
struct OwedWheelPrize {
  SlotSpinType kind = SlotSpinType::CASH;
  std::int64_t amount = 0;

  EDGEWISE_FIELDS(OwedWheelPrize, (), kind, amount)
};

/// The player's progress. It is never marked dirty: whoever changes it saves it, or leaves that to the next
/// save or to the app's end.
class UserSaveData final : public UserRecord<UserSaveData> {
 public:
  /// `currentLevel`, or its stand-in past the end of the level table. GameConfig::TableLevel also makes
  /// sure that the table has an entry.
  int CalcLevel() const;

  /// Brings counters that no play could have left back into range, and restarts a wait that began in the
  /// future. An index past the end of its list stays: the list may grow again, and its reader wraps it.
  void OnLoad() override;

  int currentLevel = 1;
  int currentLevelEnemy = 1;
  int currentPowerLevel = 1;
  int currentMaxHpLevel = 1;
  /// Wins since the last skin offer.
  int currentStageProcess = 0;
  std::int64_t currentMaxDame = 0;
  int mainPlayerSkinIndex = 0;
  int mainPlayerModelIndex = 0;
  int nextPlayerSkinIndex = 0;
  /// Coins of a result that was not collected; paid at the next start.
  std::int64_t lastUnreceiveCoin = 0;
  int lastEvolutionLevel = 0;
  int lastEnemySkinIndex = -1;
  int currentMiniGamePlayed = 0;
  bool isShowedFirstTutMinigame = false;
  bool isRated = false;
  /// The levels of the katana and the shield.
  int currentIndexWeapon = 0, currentIndexSubWeapon = 0;

  int keysGacha = 0;
  /// In the chest room's current visit: the chests opened, and whether one of them gave the sword, which a
  /// visit gives once.
  int chestOpened = 0;
  bool isClaimedTopItem = false;
  int gachaTimes = 0;
  int luckySpinShowTimes = 0;
  /// Spins since the last shield was won.
  int luckySpinTimesGetWeapon = 0;
  int powerBoostItem = 0, defendBoostItem = 0, potionBoostItem = 0, cashBoostItem = 0;

  int lastStarCollected = 0, currentStarCollected = 0;
  int lastClaimStarIndex = -1;
  /// The full star meter's cooldown runs, and its start in local time.
  bool hasSaveProgressTime = false;
  DateTime starProgressSaveTime;
  /// The start of the wait for a free spin, in universal time.
  DateTime timeMMLuckySpinCD;
  bool isFreeSpin = true;
  /// By the name of the wheel; the two wheels can be turning at once.
  std::map<std::string, OwedWheelPrize> wheelPrizesOwed;

  bool isMusicStatus = true, isSoundStatus = true, isVirateStatus = true;

  EDGEWISE_FIELDS(UserSaveData, (), currentLevel, currentLevelEnemy, currentPowerLevel, currentMaxHpLevel,
                  currentStageProcess, currentMaxDame, mainPlayerSkinIndex, mainPlayerModelIndex,
                  nextPlayerSkinIndex, lastUnreceiveCoin, lastEvolutionLevel, lastEnemySkinIndex,
                  currentMiniGamePlayed, isShowedFirstTutMinigame, isRated, currentIndexWeapon,
                  currentIndexSubWeapon, keysGacha, chestOpened, isClaimedTopItem, gachaTimes,
                  luckySpinShowTimes, luckySpinTimesGetWeapon, powerBoostItem, defendBoostItem,
                  potionBoostItem, cashBoostItem, lastStarCollected, currentStarCollected, lastClaimStarIndex,
                  hasSaveProgressTime, starProgressSaveTime, timeMMLuckySpinCD, isFreeSpin, wheelPrizesOwed,
                  isMusicStatus, isSoundStatus, isVirateStatus)
};

}  // namespace edgewise
