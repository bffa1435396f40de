/*
 * Checks the fruit game's settings, counts its fruits and works out what a slash pays.
 */
#include "game/config/fruit_config.h"

#include "engine/content/document.h"

namespace edgewise {

void WaveFruit::Check(const ContentNode& node) const {
  if (totalFruit < 1 || timeDelay < 0) node.Fail("a wave needs at least one fruit, and no negative delay");
}

int DarezFruitConfig::TotalFruit() const {
  int total = 0;
  for (const WaveFruit& wave : waveFruits) total += wave.totalFruit;
  return total;
}

std::int64_t DarezFruitConfig::ComboGold(int fruits, std::int64_t eachFruitReward) const {
  // Starts at combo 0 with no bonus, which stands if no row fits. Rows may be in any order: with
  // 0.5 for 3 and 1 for 5, four fruits at 10 pay 40 + 20.
  ComboBonus best;
  for (const ComboBonus& row : bonusRate) {
    if (row.combo <= fruits && row.combo > best.combo) best = row;
  }
  const std::int64_t plain = fruits * eachFruitReward;
  return plain + static_cast<std::int64_t>(best.bonusRate * static_cast<float>(plain));
}

void DarezFruitConfig::Check(const ContentNode& node) const {
  if (isEnableDarezFruit && waveFruits.empty()) node.Fail("the fruit game needs at least one wave");
}

}  // namespace edgewise
