#include <random>

#include <fmt/format.h>

#include "playtest.h"

namespace edgewise::test {
namespace {

// A level's reward and its fallback differ, and either dwarfs whatever the chests pay in one run.
constexpr std::int64_t kBaseReward = 9'000'000, kWinFallback = 3'000'000, kLossDivisor = 3;
constexpr std::int64_t kMostFromChests = 100'000;

/// Also keeps the duels even at any level, so that there are wins and losses throughout.
std::string Settings() {
  json levels = json::parse(std::ifstream("content/settings/GameConfig/levels.json"), nullptr, true, true);
  for (json& level : levels) {
    level["rewardCoin"] = kWinFallback;
    level["name"] = "Level";
  }
  return fmt::format(
      " --set GameConfig.levelConfig={} --set GameConfig.baseGameReward={}"
      " --set GameConfig.initDame=100000 --set GameConfig.initMaxHP=170000",
      levels.dump(), kBaseReward);
}

/// The wheels win boosts that double a reward, which the trace does not tell of.
constexpr const char* kNoWheels =
    " --set GameConfig.starProgressConfig.progressStepStarAmount=[7000,8000,9000]"
    " --set GameConfig.mmLuckySpinConfigs.levelUnlock=9000";

struct Saved {
  explicit Saved(const TempFolder& folder) {
    const json save = StoredRecord(folder, "UserSaveData");
    level = save.value("currentLevel", 1);
    cashBoosts = save.value("cashBoostItem", 0);
    fallback = save.value("lastUnreceiveCoin", std::int64_t{0});
    coins = static_cast<std::int64_t>(
        StoredRecord(folder, "UserCurrency").value("/list/Cash/value"_json_pointer, 0.0));
  }

  int level, cashBoosts;
  std::int64_t coins, fallback;
};

/// What the results of one run of the careless bot are worth, by its trace.
class Ledger {
 public:
  Ledger(const Saved& before, const Saved& after, const std::string& trace) : boosts_(before.cashBoosts) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) Read(line, after.level);
    const bool isUntouched = after.coins == before.coins && after.fallback == before.fallback;
    if (after.fallback == 0 || (isUntouched && after.level == before.level)) return;
    // The last result is still owed. A loss is saved just before it is told of, so it may not be listed.
    const bool isListed = after.fallback != kWinFallback / kLossDivisor || isLossOpen_;
    if (isListed && !worth_.empty()) worth_.pop_back();
    worth_.push_back(after.fallback);
    endsUnpaid = true;
  }

  std::int64_t Total() const { return std::accumulate(worth_.begin(), worth_.end(), std::int64_t{0}); }
  int Results() const { return static_cast<int>(worth_.size()); }

  bool endsUnpaid = false;

 private:
  void Read(const std::string& line, int savedLevel) {
    long number = 0;
    const auto is = [&](const char* pattern) { return std::sscanf(line.c_str(), pattern, &number) == 1; };
    if (is("%*d slices %ld")) {
      sliced_ = number;
    } else if (is("%*d wins level %ld") && number < savedLevel) {
      worth_.push_back(sliced_ >= 0 ? std::exchange(sliced_, -1) : Boosted((number + 1) * kBaseReward));
      isLossOpen_ = false;
    } else if (is("%*d loses level %ld")) {
      worth_.push_back(Boosted(number * kBaseReward / kLossDivisor));
      isLossOpen_ = true;
    } else if (line.ends_with("TapToFight")) {
      isLossOpen_ = false;
    }
  }

  std::int64_t Boosted(std::int64_t reward) { return boosts_-- > 0 ? 2 * reward : reward; }

  std::vector<std::int64_t> worth_;
  int boosts_;
  std::int64_t sliced_ = -1;
  bool isLossOpen_ = false;
};

/// Mostly in the thick of play, and now and then while the game starts. Returns its trace.
std::string KillWhilePlaying(const TempFolder& folder, const std::string& options, std::minstd_rand& random) {
  Playtest game(folder.Path(), options + " --trace --frames 100000000");
  const bool isStarting = random() % 6 == 0;
  for (auto lines = isStarting ? 0 : 1 + random() % 60; lines > 0 && game.AwaitLogLine();) --lines;
  usleep(random() % (isStarting ? 120'000 : 3000));
  const Playtest::Outcome outcome = game.Kill();
  EXPECT_EQ(outcome.status, -1) << outcome.log;
  // Whatever is not the trace is a complaint.
  std::istringstream lines(outcome.log);
  for (std::string line; std::getline(lines, line);) EXPECT_THAT(line, testing::MatchesRegex("[0-9]+ .*"));
  return outcome.log;
}

TEST(Kill, AtAnyMomentLosesNoLevelAndPaysEachResultOnce) {
  const char* asked = std::getenv("EDGEWISE_KILLS");
  const int kills = asked ? std::atoi(asked) : 24;
  const std::string settings = Settings();
  const TempFolder folder;
  std::minstd_rand random(1);
  int results = 0, fallbacks = 0;
  for (int round = 1; round <= kills && !HasFailure(); ++round) {
    const bool isMonkey = round % 4 == 0;
    const std::string bot = isMonkey ? "--bot monkey" : std::string("--bot careless") + kNoWheels;
    const Saved before(folder);
    const std::string trace = KillWhilePlaying(folder, fmt::format("{} --seed {}{}", bot, round, settings), random);
    const Saved after(folder);
    SCOPED_TRACE(fmt::format("kill {}:\n{}", round, trace));
    EXPECT_GE(after.level, before.level);
    if (isMonkey) continue;

    const Ledger ledger(before, after, trace);
    const std::int64_t gained = after.coins + after.fallback - before.coins - before.fallback;
    EXPECT_GE(gained, ledger.Total());
    EXPECT_LE(gained, ledger.Total() + kMostFromChests);
    results += ledger.Results();
    fallbacks += ledger.endsUnpaid;
  }
  const int level = Saved(folder).level;
  EXPECT_EQ(Play(folder, "--bot careful --levels 2" + settings).status, 0);
  EXPECT_EQ(Saved(folder).level, level + 2);
  EXPECT_GT(results, 0);
  fmt::print("kills: {} up to level {}; {} results checked, {} of them left to their fallback\n", kills, level,
             results, fallbacks);
}

}  // namespace
}  // namespace edgewise::test
