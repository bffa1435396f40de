/*
 * Pins the numbers of the game's rules in tables: the score of a tap on the power bar, the growth
 * of health and damage, the planets and rewards of the beam game, and what each level offers.
 * Nothing is booted. The configurations are default-constructed, so the tests cover the formulas
 * and their built-in values rather than the authored content.
 */
#include <gtest/gtest.h>

#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/config/power_rule.h"

namespace edgewise {
namespace {

TEST(PowerRule, ATapIsRoundedThenScored) {
  const struct {
    float cursor;
    int section, hits;
    std::int64_t damage;
  } cases[] = {{0, 0, 1, 100},      {0.104f, 0, 1, 280}, {0.106f, 1, 2, 298}, {0.125f, 1, 2, 316},
               {0.2f, 1, 2, 460},   {0.21f, 2, 3, 478},  {0.29f, 2, 3, 622},  {0.31f, 3, 4, 658},
               {0.375f, 3, 4, 784}, {0.44f, 3, 4, 892},  {0.45f, 4, 5, 910},  {0.5f, 4, 5, 1000},
               {0.55f, 4, 5, 910},  {0.56f, 5, 4, 892},  {0.625f, 5, 4, 784}, {0.65f, 5, 4, 730},
               {0.66f, 6, 3, 712},  {0.77f, 6, 3, 514},  {0.78f, 7, 2, 496},  {0.875f, 7, 2, 316},
               {0.89f, 8, 1, 298},  {1, 8, 1, 100}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.cursor);
    const float percent = power_rule::RoundToPercent(row.cursor);
    EXPECT_EQ(power_rule::Section(percent), row.section);
    EXPECT_EQ(power_rule::HitCount(percent), row.hits);
    // Single precision may fall just short of the whole number, which is then cut off.
    EXPECT_NEAR(power_rule::Damage(percent, 1000), row.damage - 0.5, 0.5);
  }
  EXPECT_EQ(power_rule::Damage(0.5f, 100), 100);
  // 28 percent of 5 is 1.4 and is cut to 1. At the very end of the bar, 10 percent of 5 is cut to
  // 0, so a tap has no minimum damage.
  EXPECT_EQ(power_rule::Damage(0.1f, 5), 1);
  EXPECT_EQ(power_rule::Damage(0, 5), 0);
}

TEST(Growth, FollowsItsCurveWithoutOverflow) {
  const GameConfig config;
  const std::pair<int, std::int64_t> cases[] = {{1, 150},
                                                {2, 160},
                                                {3, 170},
                                                {4, 181},
                                                {5, 192},
                                                {10, 252},
                                                {100'000, 1'667'616'807},
                                                {1'000'000, 166'676'166'807}};
  for (const auto& [level, health] : cases) {
    EXPECT_EQ(config.GetHpAtLevel(level), health) << level;
    // Damage is health less 50 at each of these levels.
    EXPECT_EQ(config.GetDameAtLevel(level), health - 50) << level;
  }
  EXPECT_EQ(config.GetCompHpAtLevel(1), 150);
  EXPECT_EQ(config.GetCompHpAtLevel(4), 193);
}

TEST(BeamRules, PlanetsShareTheSessionAndTheReward) {
  const GameConfig config;
  const struct {
    int level, planets;
    float timeEach, session;
    std::int64_t perPlanet, lastReward;
    bool destroysLast;
  } cases[] = {{1, 1, 7.5f, 15, 200, 200, false},  {3, 1, 7.5f, 15, 600, 600, true},
               {5, 2, 3.75f, 15, 500, 400, false}, {10, 4, 2.5f, 20, 500, 200, false},
               {18, 6, 2.5f, 30, 600, 600, true},  {20, 6, 2.5f, 30, 666, 1000, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(config.GetCurrentPlanetCount(row.level, true), row.planets);
    EXPECT_FLOAT_EQ(config.GetFlyTimeAndHitTimeForEachPlanet(row.level).hitTime, row.timeEach);
    EXPECT_FLOAT_EQ(config.GetTotalSession(row.level), row.session);
    EXPECT_FLOAT_EQ(config.GetTotalFlytime(row.level), row.session / 2);
    EXPECT_EQ(config.GetRewardPerPlanet(row.level), row.perPlanet);
    EXPECT_EQ(config.GetReward(row.planets - 1, row.level), row.lastReward);
    EXPECT_EQ(config.IsCanDestroyPlanet(row.planets - 1, row.level), row.destroysLast);
  }
  // The flag changes the count at level 20, where the table above has 6.
  EXPECT_EQ(config.GetCurrentPlanetCount(20, false), 7);
  EXPECT_EQ(config.GetReward(4, 20), 600);
  EXPECT_TRUE(config.IsCanDestroyPlanet(4, 20));
}

// The last level of each four is easy and has no key. The location changes after each four and
// wraps at the number of locations: level 17 opens the fifth group and, with four locations, is
// back at 0.
TEST(LevelRules, LevelsComeInFours) {
  using enum LevelDifficulty;
  const struct {
    int level;
    LevelDifficulty difficulty;
    bool hasKey;
    int location, enemyStep;
  } cases[] = {{1, Normal, true, 0, 1}, {3, Hard, true, 0, 1},   {4, Easy, false, 0, 1},
               {5, Normal, true, 1, 1}, {7, Hard, true, 1, 2},   {8, Easy, false, 1, 1},
               {12, Easy, false, 2, 2}, {17, Normal, true, 0, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(level_rules::DifficultyOf(row.level), row.difficulty);
    EXPECT_EQ(level_rules::IsKeyLevel(row.level), row.hasKey);
    EXPECT_EQ(level_rules::LocationIndex(row.level, 4), row.location);
    EXPECT_EQ(level_rules::EnemyLevelStep(row.level), row.enemyStep);
  }
}

// Levels beyond the table reuse its later entries, counted from 1. With forty entries and a cycle
// from 17, level 64 plays entry 40 and level 65 is back at 17. The rows also try a cycle that
// would begin past the end of the table, which must still give an existing entry.
TEST(LevelRules, EveryLevelPastTheTableFindsAnEntryInTheLateCycle) {
  const struct {
    int tableSize, beginFakeLevel, level, entry;
  } cases[] = {{30, 17, 30, 30}, {30, 17, 31, 17}, {30, 17, 60, 16}, {30, 17, 45, 19},
               {40, 17, 64, 40}, {40, 17, 65, 17}, {40, 17, 79, 31}, {40, 1, 80, 40},
               {40, 50, 41, 38}, {40, 39, 66, 40}, {40, 2, 79, 40}};
  GameConfig config;
  for (const auto& row : cases) {
    // Only the size of the table matters here, so its entries stay blank.
    config.levelConfig.resize(row.tableSize);
    config.beginFakeLevel = row.beginFakeLevel;
    EXPECT_EQ(config.TableLevel(row.level), row.entry) << row.level << " of " << row.tableSize;
  }

  // As authored: forty levels, and from the forty-first on the cycle from level 17.
  config.levelConfig.resize(40);
  config.beginFakeLevel = 17;
  for (int level = 1; level <= 400; ++level) {
    const int entry = config.TableLevel(level), standIn = level_rules::CalcLevel(level, 40, 17);
    // Difficulty and keys follow the place of a level within its four, so the entry that stands in
    // for it must have the same place.
    EXPECT_EQ(entry % 4, level % 4) << level;
    EXPECT_TRUE(level <= 40 ? entry == level : entry >= 16 && entry <= 40) << level << " plays as " << entry;
    // CalcLevel may point past the table, and only then may TableLevel choose a different entry.
    EXPECT_TRUE(standIn > 40 || entry == standIn) << level;
  }
}

}  // namespace
}  // namespace edgewise
