/*
 * Answers questions about balance from the loaded settings: health and damage by level, the table
 * entry a level is played with, and the combos of a weapon. The opponent's figures are built on
 * the same growth as the hero's. Combos are handed out as pointers into comboChainConfig, and
 * GetIndexCombo relies on that.
 */
#include "game/config/game_config.h"

#include "core/singletons/define_settings.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "game/config/level_rules.h"

namespace edgewise {
namespace {

constexpr std::int64_t kEnemyHpPerLevel = 4;
constexpr int kEnemyDameSpread = 10;

/// A straight rise with a gentle curve on top.
std::int64_t Growth(std::int64_t level, std::int64_t init, std::int64_t rate) {
  // Level 1 gives init itself. From 150 at a rate of 10, level 5 gives 150 + 12 / 6 + 40 = 192.
  constexpr std::int64_t kCurveDivisor = 6;
  return init + (level - 1) * (level - 2) / kCurveDivisor + (level - 1) * rate;
}

}  // namespace

std::int64_t GameConfig::GetHpAtLevel(int hpLevel) const {
  return Growth(hpLevel, initMaxHP, hpIncreaseRate);
}

std::int64_t GameConfig::GetDameAtLevel(int dameLevel) const {
  return Growth(dameLevel, initDame, dameIncreaseRate);
}

std::int64_t GameConfig::GetCompHpAtLevel(int hpLevel) const {
  // Nothing extra at level 1, and 4 more for each level after it.
  return GetHpAtLevel(hpLevel) + kEnemyHpPerLevel * hpLevel - kEnemyHpPerLevel;
}

std::int64_t GameConfig::GetCompDameAtLevel(int dameLevel) const {
  return GetDameAtLevel(dameLevel) + Random().Int(-kEnemyDameSpread, kEnemyDameSpread + 1);
}

int GameConfig::TableLevel(int level) const {
  const int size = static_cast<int>(levelConfig.size());
  return level_rules::IntoLateCycle(level_rules::CalcLevel(level, size, beginFakeLevel), size,
                                    beginFakeLevel);
}

int GameConfig::LocationIndexAt(int level) const {
  return level_rules::LocationIndex(std::max(level, 1), static_cast<int>(locationConfig.size()));
}

bool GameConfig::IsFruitLevel(int level) const {
  // Asks about the table's entry, so levels that share an entry agree.
  return darezFruitConfig.isEnableDarezFruit && level_rules::IsChallengeLevel(TableLevel(level));
}

std::vector<const ComboConfig*> GameConfig::GetComboWithWeapon(WEAPON_TYPE wpType) const {
  // Matches by number, not by name: SHIELD is 2 and finds the family SWORD_AND_SHIELD.
  return GetComboWithWeapon(static_cast<ActionType>(wpType));
}

std::vector<const ComboConfig*> GameConfig::GetComboWithWeapon(ActionType actionType) const {
  std::vector<const ComboConfig*> combos;
  for (const ComboConfig& combo : comboChainConfig) {
    // Goes by the first step and not by the combo's own type; a combo without steps would break
    // front().
    if (combo.animData.front().actionType == actionType) combos.push_back(&combo);
  }
  return combos;
}

int GameConfig::GetIndexCombo(const ComboConfig& combo) const {
  // Compares addresses, so an equal copy is not found.
  const auto found = std::ranges::find(comboChainConfig, &combo, [](const ComboConfig& c) { return &c; });
  return found == comboChainConfig.end() ? -1 : static_cast<int>(found - comboChainConfig.begin());
}

EDGEWISE_SETTINGS(GameConfig)

}  // namespace edgewise
