/*
 * Works out coin prizes from upgrade prices and moves the hero on to the next weapon.
 * DrawCoinPrize supplies the prices and the random roll, while CoinPrize is plain arithmetic that
 * gives the same result for the same input.
 */
#include "screens/rewards/prize_rules.h"

#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"

namespace edgewise::prize_rules {

std::int64_t CoinPrize(std::int64_t powerPrice, std::int64_t healthPrice, double roll) {
  constexpr std::int64_t kLargeStep = 100;
  const std::int64_t least = std::min(powerPrice, healthPrice) / 2,
                     most = std::max(powerPrice, healthPrice) / 2;
  const std::int64_t coins = least + static_cast<std::int64_t>(static_cast<double>(most - least) * roll);
  // Rounds down, so a prize can fall below `least`: prices of 300 and 700 span 150 to 350, and a
  // roll of 0.5 gives 250, which becomes 200.
  return coins - coins % (coins < kLargeStep ? kSmallestCoinPrize : kLargeStep);
}

std::int64_t DrawCoinPrize() {
  const GameConfig& config = GameConfig::Ins();
  const UserSaveData& save = *UserSaveData::Ins();
  return CoinPrize(config.GetUpgradeDamePrice(save.currentPowerLevel),
                   config.GetUpgradeHpPrice(save.currentMaxHpLevel), Random().Float());
}

Ref<SceneObject> NextModel(WEAPON_TYPE type, int level) {
  const WeaponConfig& weapon = *GameConfig::Ins().FindWeapon(type);
  // Of three models, level 1 is followed by the one at 2, and level 2 by none.
  return level + 1 < std::ssize(weapon.models) ? weapon.ModelAt(level + 1).weaponModel : nullptr;
}

// Both references must refer to the save record itself: Save takes no values, so raising a copy
// would store nothing.
void GrantNextWeapon(int& weaponLevel, int& statLevel) {
  GameManager::Ins()->RemoveWeaponMainPlayer();
  ++weaponLevel;
  ++statLevel;
  UserSaveData::Ins()->Save();
  GameManager::Ins()->LoadWeaponMainPlayer();
}

}  // namespace edgewise::prize_rules
