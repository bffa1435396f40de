/*
 * Moves weight between the coin row and the sword row after each prize; `openRatio` is the step by
 * which a row's `ratio` grows.
 */
#include "screens/chests/chest_odds.h"

#include "screens/rewards/prize_rules.h"

namespace edgewise::chest_odds {

void RuleOutSword(ChestOdds& odds) {
  for (GachaItem& row : odds) {
    if (row.typeItem == TypeItemGacha::WEAPON) row.ratio = prize_rules::kNever;
  }
}

void AfterChest(ChestOdds& odds, TypeItemGacha prize) {
  GachaItem& coins = *std::ranges::find(odds, TypeItemGacha::CASH, &GachaItem::typeItem);
  GachaItem& sword = *std::ranges::find(odds, TypeItemGacha::WEAPON, &GachaItem::typeItem);
  if (prize == TypeItemGacha::WEAPON) {
    // Has to come before RuleOutSword, which overwrites the weight that is handed over here.
    coins.ratio += sword.ratio;
    RuleOutSword(odds);
  } else if (sword.ratio > 0) {
    coins.ratio += coins.openRatio;
    sword.ratio += sword.openRatio;
  }
}

}  // namespace edgewise::chest_odds
