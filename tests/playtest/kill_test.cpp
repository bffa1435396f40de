#include <random>

#include <gtest/gtest.h>

#include "playtest/playtest_process.h"
#include "support/peer.h"

namespace edgewise::test {
namespace {

// Chests pay less than one reward unit, so whole units of coins tell the rewards.
constexpr std::int64_t kRewardUnit = 1'000'000;

/// Every level is a duel that the first tap wins, and no wheel doubles a reward.
Options SureWins(int seed) {
  Json levels = Json::array();
  for (int id = 1; id <= 20; ++id)
    levels.push_back({{"id", id}, {"powerBarSpeed", 1}, {"refPlayerConfig", 2}});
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
    owed = save.value("lastUnreceiveCoin", std::int64_t{0});
    coins = static_cast<std::int64_t>(
        StoredRecord(data.Path(), "UserCurrency").value("/list/Cash/value"_json_pointer, 0.0));
  }

  /// In whole reward units: paid, and owed by a result that was not collected.
  std::int64_t Held() const { return (coins + owed) / kRewardUnit; }

  int level;
  std::int64_t owed;
  std::int64_t coins;
};

/// What the results of the levels won in between pay: each of them either collected or left owed.
std::int64_t EarnedBetween(const Progress& before, const Progress& after) {
  std::int64_t earned = 0;
  for (int level = before.level + 1; level <= after.level; ++level) earned += level;
  return earned;
}

/// Now and then during the start; else a moment after one of the first things that the bot tells, or
/// straight after a result has shown, when its coins are owed and not yet collected.
void KillSoon(Playtest& game, int round, std::mt19937& random) {
  const auto told = [&](std::string_view what) {
    const std::string errors = game.Errors();
    return what.empty() ? std::ranges::count(errors, '\n')
                        : static_cast<long>(errors.find(what) != std::string::npos);
  };
  const bool isAtResult = round % 5 >= 3;
  const int lines = round % 5 == 0 ? 0 : static_cast<int>(4 + random() % 16);
  ASSERT_TRUE(WaitUntil([&] { return isAtResult ? told(" shows Result\n") > 0 : told("") >= lines; }))
      << game.Errors();
  if (!isAtResult)
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (lines == 0 ? 150'000 : 4'000)));
}

TEST(Kill, AtAnyMomentTheLevelStaysAndEachResultIsPaidOnce) {
  const char* asked = std::getenv("EDGEWISE_KILLS");
  const int kills = asked ? std::atoi(asked) : 25;
  const TempFolder data;
  std::mt19937 random(1);
  Progress before(data);
  int killsBeforeCollecting = 0;
  for (int round = 0; round < kills; ++round) {
    Playtest game(data.Path(), SureWins(round));
    ASSERT_NO_FATAL_FAILURE(KillSoon(game, round, random));
    ASSERT_EQ(game.Kill(), -SIGKILL) << game.Errors();
    ASSERT_EQ(game.Errors().find("fault"), std::string::npos) << game.Errors();

    const Progress after(data);
    ASSERT_GE(after.level, before.level) << "round " << round;
    ASSERT_EQ(after.Held() - before.Held(), EarnedBetween(before, after)) << "round " << round;
    killsBeforeCollecting += after.owed > 0;
    before = after;
  }
  EXPECT_GT(before.level, kills / 5);
  EXPECT_GT(killsBeforeCollecting, 0) << "no kill came between a result and its collection";
  std::cout << kills << " kills, level " << before.level << ", " << killsBeforeCollecting
            << " of them before a result was collected\n";
}

}  // namespace
}  // namespace edgewise::test
