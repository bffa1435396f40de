#pragma once

#include "game/config/prize_config.h"

namespace edgewise {

/// A table's row with the weight that it has for the next chest.
using GachaItem = GachaRateItem;
using ChestOdds = std::vector<GachaItem>;

/// How the weights change during a visit. The rows hold both kinds, as the settings' check makes sure.
namespace chest_odds {

void RuleOutSword(ChestOdds& odds);
/// Coins bring the sword nearer for as long as it can be won; the sword hands its weight to the coins.
void AfterChest(ChestOdds& odds, TypeItemGacha prize);

}  // namespace chest_odds
}  // namespace edgewise
