#pragma once

#include "game/config/prize_config.h"

namespace edgewise {

/// A table's row with the weight that it has for the coming spin.
struct RatioRate {
  SlotSpinType typeItem = SlotSpinType::CASH;
  int ratio = 0;
  int openRatio = 0;
  int reward = 0;
  bool isTopReward = false;
};

using WheelOdds = std::vector<RatioRate>;

/// How a wheel's weights are set up and how they change from spin to spin.
namespace wheel_odds {

/// Every row gains its `openRatio` once for each of `missedSpins`.
WheelOdds FromTable(const std::vector<SlotSpinRatio>& table, int missedSpins = 0);
/// Sorts the rows by ascending weight, and draws one.
SlotSpinType Draw(WheelOdds& odds);
/// The pity rule: every row gains its `openRatio`, but a top reward that was just won drops out.
void AfterSpin(WheelOdds& odds, SlotSpinType won);
/// For a hero who has every shield.
void ReplaceTopReward(WheelOdds& odds, const SlotSpinRatio& standIn);

}  // namespace wheel_odds
}  // namespace edgewise
