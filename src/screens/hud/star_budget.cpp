/*
 * Turns damage into stars, with the cost of a star set from the hero's damage and the opponent's
 * health.
 */
#include "screens/hud/star_budget.h"

#include <algorithm>

namespace edgewise {

StarBudget StarBudget::For(std::int64_t heroMaxDame, std::int64_t opponentHP) {
  constexpr float kGoodComboShare = 0.91f;
  const auto minDame = std::max<std::int64_t>(static_cast<float>(heroMaxDame) * kGoodComboShare, 1);
  // Rounds up: 100 damage against 300 HP gives a minDame of 91, 4 turns, and 364 / 3 = 121 damage
  // per star.
  const std::int64_t turns = (opponentHP + minDame - 1) / minDame;
  return {.currentMinDame = minDame,
          .currentTheirHP = opponentHP,
          .dameEachStar = std::max<std::int64_t>(minDame * turns / kStars, 1),
          .threeStarTurn = static_cast<int>(turns)};
}

float StarBudget::StarsFor(std::int64_t dame, int comboCount) const {
  const float stars = static_cast<float>(dame) / static_cast<float>(dameEachStar);
  if (comboCount == 1 || comboCount == 2) return stars * percentHit12;
  if (comboCount == 3 || comboCount == 4) return stars * percentHit34;
  return stars;
}

}  // namespace edgewise
