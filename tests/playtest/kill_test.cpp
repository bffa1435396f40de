#include <random>

#include <gtest/gtest.h>

#include "playtest/playtest_process.h"
#include "support/peer.h"

namespace edgewise::test {
namespace {

// Three sizes of coin, so that the balance tells how it was earned. Chests pay less than one reward unit.
constexpr std::int64_t kRewardUnit = 1'000'000, kFallback = 1'000'000 * kRewardUnit;

/// Every level is a duel that the first tap wins, and no wheel doubles a reward.
Options SureWins(int seed) {
  Json levels = Json::array();
  for (int id = 1; id <= 20; ++id) {
    levels.push_back({{"id", id}, {"rewardCoin", kFallback}, {"powerBarSpeed", 1}, {"refPlayerConfig", 2}});
  }
  Options options{"--bot", "careless", "--frames", "100000000", "--trace", "--seed", std::to_string(seed)};
  for (const std::string& field :
       {"levelConfig=" + levels.dump(), "baseGameReward=" + std::to_string(kRewardUnit)}) {
    options.insert(options.end(), {"--set", "GameConfig." + field});
  }
  for (const char* field : {"initDame=100000000", "darezFruitConfig.isEnableDarezFruit=false",
                            "mmLuckySpinConfigs.levelUnlock=90000",
                            "starProgressConfig.progressStepStarAmount=[70000,80000,90000]"}) {
    options.insert(options.end(), {"--set", std::string("GameConfig.") + field});
  }
  return options;
}

struct Progress {
  explicit Progress(const TempFolder& data) {
    const Json save = StoredRecord(data.Path(), "UserSaveData");
    level = save.value("currentLevel", 1);
    isOwed = save.value("lastUnreceiveCoin", std::int64_t{0}) != 0;
    coins = static_cast<std::int64_t>(
        StoredRecord(data.Path(), "UserCurrency").value("/list/Cash/value"_json_pointer, 0.0));
  }

  int level;
  bool isOwed;
  std::int64_t coins;
};

/// The fallback for what the last run left unpaid, and the reward for each win that this one collected.
std::int64_t DueBetween(const Progress& before, const Progress& after) {
  const bool hasWon = after.level > before.level;
  std::int64_t due = before.isOwed && (hasWon || !after.isOwed) ? kFallback : 0;
  for (int level = before.level + 1; level <= after.level - after.isOwed; ++level) due += level * kRewardUnit;
  return due;
}

TEST(Kill, AtAnyMomentTheLevelStaysAndEachResultIsPaidOnce) {
  const char* asked = std::getenv("EDGEWISE_KILLS");
  const int kills = asked ? std::atoi(asked) : 25;
  const TempFolder data;
  std::mt19937 random(1);
  Progress before(data);
  for (int round = 0; round < kills; ++round) {
    Playtest game(data.Path(), SureWins(round));
    // Now and then during the start, and otherwise a moment after one of the first things that the bot tells.
    const int lines = round % 5 == 0 ? 0 : static_cast<int>(4 + random() % 16);
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::count(game.Errors(), '\n') >= lines; })) << game.Errors();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (lines == 0 ? 150'000 : 4'000)));
    ASSERT_EQ(game.Kill(), -SIGKILL) << game.Errors();
    ASSERT_EQ(game.Errors().find("fault"), std::string::npos) << game.Errors();

    const Progress after(data);
    ASSERT_GE(after.level, before.level) << "round " << round;
    ASSERT_EQ((after.coins - before.coins) / kRewardUnit * kRewardUnit, DueBetween(before, after))
        << "round " << round;
    before = after;
  }
  EXPECT_GT(before.level, kills / 5);
  EXPECT_GE(before.coins, kFallback) << "no kill came between a win and its reward";
  std::cout << kills << " kills, level " << before.level << ", " << before.coins / kFallback
            << " fallbacks paid\n";
}

}  // namespace
}  // namespace edgewise::test
