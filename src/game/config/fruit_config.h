#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/fields.h"

namespace edgewise {

class ContentNode;

struct ComboBonus {
  int combo = 0;        ///< Fruits cut in one slash.
  float bonusRate = 0;  ///< 0.5 pays half as much again.

  EDGEWISE_FIELDS(ComboBonus, (), combo, bonusRate)
};

struct WaveFruit {
  void Check(const ContentNode& node) const;

  float timeDelay = 0;  ///< Seconds after its last fruit.
  int totalFruit = 0;

  EDGEWISE_FIELDS(WaveFruit, (), timeDelay, totalFruit)
};

/// The fruit game, which takes the place of every fourth duel while it is switched on.
struct DarezFruitConfig {
  static constexpr int kSmallestCombo = 3;

  int TotalFruit() const;
  /// What a slash through that many fruits pays. A size without a row takes the nearest row below it.
  std::int64_t ComboGold(int fruits, std::int64_t eachFruitReward) const;
  void Check(const ContentNode& node) const;

  bool isEnableDarezFruit = false;
  /// What the circle battle divides its prize by.
  int amountFruit = 20;
  std::vector<ComboBonus> bonusRate;
  std::vector<WaveFruit> waveFruits;

  EDGEWISE_FIELDS(DarezFruitConfig, (), isEnableDarezFruit, amountFruit, bonusRate, waveFruits)
};

}  // namespace edgewise
