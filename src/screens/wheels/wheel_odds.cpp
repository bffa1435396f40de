/*
 * Keeps a wheel's weights in a working copy, so that missed spins and a replaced top reward change
 * the odds and leave the configured table as it was.
 */
#include "screens/wheels/wheel_odds.h"

#include "screens/rewards/prize_rules.h"

namespace edgewise::wheel_odds {
namespace {

RatioRate RateOf(const SlotSpinRatio& row) {
  return {row.typeItem, row.ratio, row.openRatio, row.amountReward, row.isTopReward};
}

}  // namespace

WheelOdds FromTable(const std::vector<SlotSpinRatio>& table, int missedSpins) {
  WheelOdds odds;
  for (const SlotSpinRatio& row : table) {
    // With ratio 10, openRatio 5 and three missed spins, the row starts at 25. A negative count is
    // taken as 0.
    odds.emplace_back(RateOf(row)).ratio += std::max(missedSpins, 0) * row.openRatio;
  }
  return odds;
}

SlotSpinType Draw(WheelOdds& odds) {
  std::ranges::stable_sort(odds, {}, &RatioRate::ratio);
  return prize_rules::Draw(odds, Random()).typeItem;
}

void AfterSpin(WheelOdds& odds, SlotSpinType won) {
  for (RatioRate& row : odds) {
    const bool dropsOut = won == SlotSpinType::TOP_REWARD && row.typeItem == won;
    row.ratio = dropsOut ? prize_rules::kNever : row.ratio + row.openRatio;
  }
}

void ReplaceTopReward(WheelOdds& odds, const SlotSpinRatio& standIn) {
  for (RatioRate& row : odds) {
    if (row.typeItem == SlotSpinType::TOP_REWARD) row = RateOf(standIn);
  }
}

}  // namespace edgewise::wheel_odds
