#pragma once

#include <cstdint>

namespace edgewise {

/// How much damage a duel's stars cost: three of them are the fewest good combos that win it.
struct StarBudget {
  static constexpr int kStars = 3;
  /// What the damage of a short combo counts for.
  static constexpr float percentHit12 = 0.3f, percentHit34 = 0.6f;

  static StarBudget For(std::int64_t heroMaxDame, std::int64_t opponentHP);
  /// The stars, or the part of one, that damage from a combo of that many hits is worth.
  float StarsFor(std::int64_t dame, int comboCount) const;

  /// The least damage of a good combo.
  std::int64_t currentMinDame = 1;
  std::int64_t currentTheirHP = 1;
  std::int64_t dameEachStar = 1;
  /// A win in fewer combos earns all three stars.
  int threeStarTurn = 1;
};

}  // namespace edgewise
