/*
 * Checks the prize arithmetic on small tables worked out by hand, without booting a game. The
 * first tests cover how a roll or a count of showings picks a prize, the last two how weights
 * shift from one draw to the next. A weight of -1 marks a row that is out of the draw.
 */
#include "screens/rewards/prize_rules.h"

#include <gtest/gtest.h>

#include "screens/chests/chest_odds.h"
#include "screens/wheels/wheel_odds.h"

namespace edgewise::test {
namespace {

using enum SlotSpinType;
using Weights = std::vector<int>;

template <class Row>
Weights WeightsOf(const std::vector<Row>& rows) {
  Weights weights;
  for (const Row& row : rows) weights.push_back(row.ratio);
  return weights;
}

TEST(PrizeRules, ARollTakesTheFirstRowWhoseRunningSumReachesIt) {
  // Weights 0, 5, 5 have the running sums 0, 5, 10: roll 5 still takes row 1, and roll 6 takes row
  // 2. Roll 0 takes row 0 despite its zero weight, but a row of -1 is passed over.
  const struct {
    Weights weights;
    int roll, row;
  } cases[] = {{{0, 5, 5}, 0, 0},   {{0, 5, 5}, 1, 1},  {{0, 5, 5}, 5, 1},
               {{0, 5, 5}, 6, 2},   {{0, 5, 5}, 9, 2},  {{-1, 5}, 0, 1},
               {{110, -1}, 108, 0}, {{5, -1, 5}, 6, 2}, {{-1, 0}, 0, 1}};
  for (const auto& [weights, roll, row] : cases) {
    WheelOdds odds;
    for (const int weight : weights) odds.push_back({.ratio = weight});
    // The pointer difference gives the row number, so RowAt must return a reference into the odds,
    // not to a copy.
    EXPECT_EQ(&prize_rules::RowAt(odds, roll) - odds.data(), row) << testing::PrintToString(weights) << roll;
  }
}

TEST(PrizeRules, ACoinPrizeIsARoundSumBetweenHalfThePrices) {
  const struct {
    std::int64_t power, health;
    double roll;
    std::int64_t coins;
  } cases[] = {{30, 50, 0, 10},       {30, 50, 0.49, 10},      {30, 50, 0.5, 20},
               {50, 30, 1, 20},       {199, 199, 1, 90},       {200, 398, 1, 100},
               {2000, 3000, 0, 1000}, {3000, 2000, 0.5, 1200}, {2000, 3000, 1, 1500}};
  // Prices 30 and 50 give 15 to 25: roll 0.49 makes 19.9, cut to 10, and roll 0.5 makes 20. From
  // 100 on, sums are cut to hundreds, so 1250 pays 1200.
  for (const auto& [power, health, roll, coins] : cases)
    EXPECT_EQ(prize_rules::CoinPrize(power, health, roll), coins) << power << ' ' << health << ' ' << roll;
}

TEST(PrizeRules, TheLastEntryServesAllLaterShowings) {
  const Weights entries{0, 1, 2};
  // Showings count from 1, so the third takes entry 2. Zero falls back to the first entry, and 5
  // stays on the last.
  for (const auto& [times, entry] : {std::pair{0, 0}, {1, 0}, {3, 2}, {5, 2}})
    EXPECT_EQ(prize_rules::EntryFor(entries, times), entry);
}

TEST(PrizeRules, MissedSpinsRaiseTheWeightsAndAWonShieldDropsOut) {
  std::vector<SlotSpinRatio> table(2);
  table[0].typeItem = TOP_REWARD, table[0].ratio = 5, table[0].openRatio = 10;
  table[1].typeItem = CASH, table[1].ratio = 50, table[1].openRatio = 1;
  // Three missed spins add three times openRatio: 5 + 3 * 10 = 35 and 50 + 3 * 1 = 53.
  WheelOdds odds = wheel_odds::FromTable(table, 3);
  EXPECT_EQ(WeightsOf(odds), (Weights{35, 53}));
  wheel_odds::AfterSpin(odds, CASH);
  EXPECT_EQ(WeightsOf(odds), (Weights{45, 54}));
  wheel_odds::AfterSpin(odds, TOP_REWARD);
  EXPECT_EQ(WeightsOf(odds), (Weights{-1, 55}));
}

TEST(PrizeRules, CoinsBringTheSwordNearerUntilItIsWon) {
  ChestOdds odds{{TypeItemGacha::CASH, 90, 5}, {TypeItemGacha::WEAPON, 10, 8}};
  const std::pair<TypeItemGacha, Weights> chests[] = {
      {TypeItemGacha::CASH, {95, 18}}, {TypeItemGacha::WEAPON, {113, -1}}, {TypeItemGacha::CASH, {113, -1}}};
  // The odds carry over from chest to chest. The won sword hands its 18 to the coins, 95 + 18 =
  // 113, and after that coins no longer change the weights.
  for (const auto& [prize, weights] : chests) {
    chest_odds::AfterChest(odds, prize);
    EXPECT_EQ(WeightsOf(odds), weights);
  }
}

}  // namespace
}  // namespace edgewise::test
