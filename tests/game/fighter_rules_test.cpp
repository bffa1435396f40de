/*
 * Checks the arithmetic of an opponent's turn: the attack that a draw from 1 to 100 yields, its
 * softening after a beginner's tap, the damage a block lets through and the weapons on offer. The
 * functions are called directly and the draw is an argument, so chance plays no part. Softening
 * starts from the plain roll, so the second test builds on the table of the first.
 */
#include "game/fighter/fighter_rules.h"

#include <gtest/gtest.h>

namespace edgewise::fighter_rules {
namespace {

TEST(OpponentRoll, SharesOutAllHundredDrawsByTurn) {
  const AttackRoll two{2, 0.15f, 0.24f}, three{3, 0.25f, 0.34f}, four{4, 0.35f, 0.44f}, five{5, 0.45f, 0.55f};
  const struct {
    std::vector<int> turns;
    std::vector<std::pair<int, AttackRoll>> drawsInOrder;
  } cases[] = {
      {{1}, {{9, {3, 0.25f, 0.35f}}, {10, {4, 0.35f, 0.45f}}, {81, five}}},
      {{2, 5}, {{9, two}, {10, three}, {20, four}, {61, five}}},
      {{3, 6}, {{9, two}, {10, three}, {10, four}, {71, five}}},
      {{4, 7}, {{9, two}, {20, three}, {20, four}, {51, five}}},
  };
  for (const auto& [turns, drawsInOrder] : cases) {
    for (const int turn : turns) {
      int draw = 0;
      for (const auto& [count, roll] : drawsInOrder) {
        for (int i = 0; i < count; ++i) EXPECT_EQ(RollForTurn(turn, ++draw), roll) << turn << " " << draw;
      }
      EXPECT_EQ(draw, 100);
    }
  }
}

TEST(OpponentRoll, FollowsABeginnersLastTap) {
  const struct {
    DuelHost::Tap tap;
    int hitsBelow90, hitsFrom90;
    // Caps on the plain roll, at 0.6 and 0.8 of the tap's distance from the nearer end: a tap at
    // 0.85 is 0.15 away, which gives 0.09 and 0.12.
    float low, high;
  } cases[] = {
      {{0.85f, 2}, 1, 2, 0.09f, 0.12f}, {{0.5f, 5}, 4, 5, 0.3f, 0.4f}, {{0.05f, 1}, 1, 1, 0.03f, 0.04f}};
  for (const auto& expected : cases) {
    for (int draw = 1; draw <= 100; ++draw) {
      const AttackRoll plain = RollForTurn(2, draw);
      const AttackRoll roll = Soften(plain, draw, expected.tap, OnboardingLimitsAt(3));
      EXPECT_EQ(roll.hits, draw < 90 ? expected.hitsBelow90 : expected.hitsFrom90) << draw;
      EXPECT_NEAR(roll.low, std::min(plain.low, expected.low), 1e-5) << draw;
      EXPECT_NEAR(roll.high, std::min(plain.high, expected.high), 1e-5) << draw;
    }
  }
}

TEST(FighterRules, ABlockLetsAShareThroughAndNeverNothing) {
  EXPECT_EQ(BlockedDamage(5, 10), 1);
  EXPECT_EQ(BlockedDamage(1099, 19), 208);
  // Multiplying by the percentage before dividing by 100 would overflow here.
  EXPECT_EQ(BlockedDamage(INT64_MAX, 10), INT64_MAX / 10);
}

TEST(FighterRules, OpponentsCarryLesserWeaponsAndBossesGreaterOnes) {
  EXPECT_EQ(OpponentWeapons(0, 8, false), (WeaponRange{0, 1}));
  EXPECT_EQ(OpponentWeapons(3, 8, false), (WeaponRange{0, 3}));
  EXPECT_EQ(OpponentWeapons(3, 8, true), (WeaponRange{4, 8}));
  // The range ends before its second number. Nothing is greater than weapon 7 of 8, so the range
  // falls back to that last one instead of being empty.
  EXPECT_EQ(OpponentWeapons(7, 8, true), (WeaponRange{7, 8}));
}

}  // namespace
}  // namespace edgewise::fighter_rules
