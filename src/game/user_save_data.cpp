/*
 * Mends the player's progress after loading and maps the level counter to a level of the table.
 * OnLoad clamps counters in a fixed order, because later limits are computed from currentLevel,
 * and logs a single warning if anything changed. It then pulls timestamps that lie in the future
 * back to the present.
 */
#include "game/user_save_data.h"

#include "core/records/define_record.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "platform/log.h"

namespace edgewise {
namespace {

/// Beyond any play, and small enough that no formula overflows.
constexpr int kLargestCount = 100'000;
constexpr std::int64_t kLargestPrize = 1'000'000'000'000;
constexpr int kLargestEnemyLevelStep = 2;

/// Says whether any of them had to change.
template <class T>
bool Confine(std::initializer_list<T*> values, T least, T most) {
  bool hasChanged = false;
  for (T* value : values) {
    // Stores the clamped value and keeps the old one for comparison: -4 with a least of 0 becomes
    // 0 and counts as a change.
    const T stored = std::exchange(*value, std::clamp(*value, least, most));
    hasChanged |= stored != *value;
  }
  return hasChanged;
}

}  // namespace

void UserSaveData::OnLoad() {
  bool isMended = Confine({&currentLevel, &currentPowerLevel, &currentMaxHpLevel}, 1, kLargestCount);
  // currentLevel has to be in range by now: at level 10 the limit is 20, while an unmended level
  // could put the limit below 1, which std::clamp does not allow.
  isMended |= Confine({&currentLevelEnemy}, 1, kLargestEnemyLevelStep * currentLevel);
  isMended |= Confine({&lastEvolutionLevel}, 0, currentLevel);
  // -1 is the initial value of two of these, so it has to pass.
  isMended |= Confine({&lastEnemySkinIndex, &lastStarCollected, &lastClaimStarIndex}, -1, kLargestCount);
  isMended |=
      Confine({&currentStageProcess, &mainPlayerSkinIndex, &mainPlayerModelIndex, &nextPlayerSkinIndex,
               &currentMiniGamePlayed, &currentIndexWeapon, &currentIndexSubWeapon, &keysGacha, &chestOpened,
               &gachaTimes, &luckySpinShowTimes, &luckySpinTimesGetWeapon, &powerBoostItem, &defendBoostItem,
               &potionBoostItem, &cashBoostItem, &currentStarCollected},
              0, kLargestCount);
  isMended |= Confine({&lastUnreceiveCoin}, std::int64_t{0}, kLargestPrize);
  for (auto& [wheel, prize] : wheelPrizesOwed)
    isMended |= Confine({&prize.amount}, std::int64_t{0}, kLargestPrize);
  if (isMended)
    log::Always(log::Level::Warning, "The saved progress held values out of range; they are mended.");

  // After the clock was set back, these would otherwise last until it has caught up.
  starProgressSaveTime = std::min(starProgressSaveTime, DateTime::Now());
  // This wait is kept in universal time, the one above in local time, so each is compared with its
  // own clock.
  timeMMLuckySpinCD = std::min(timeMMLuckySpinCD, DateTime::UtcNow());
}

int UserSaveData::CalcLevel() const {
  const GameConfig& config = GameConfig::Ins();
  return level_rules::CalcLevel(currentLevel, static_cast<int>(config.levelConfig.size()),
                                config.beginFakeLevel);
}

EDGEWISE_RECORD(UserSaveData)

}  // namespace edgewise
