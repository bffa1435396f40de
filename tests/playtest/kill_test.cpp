#include <random>
#include <regex>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "playtest/playtest_process.h"
#include "support/captured_log.h"
#include "support/peer.h"

namespace edgewise::test {
namespace {

// Chests and wheels pay far less than one reward unit, so whole units of coins tell the rewards.
constexpr std::int64_t kRewardUnit = 1'000'000;
constexpr int kStarsPerMilestone = 4, kMilestones = 250;
constexpr int kChestsPerVisit = 6, kKeysPerRefill = 3;

/// One wheel's rows with every prize but the cash boost, whose doubling would hide a reward paid twice.
std::string WheelRows(bool hasShield) {
  Json rows = Json::array();
  if (hasShield)
    rows.push_back({{"typeItem", "TOP_REWARD"},
                    {"icon", "icons/shield"},
                    {"ratio", 30},
                    {"openRatio", 30},
                    {"isTopReward", true}});
  rows.push_back({{"typeItem", "CASH"}, {"icon", "icons/coin_stack"}, {"ratio", 30}});
  for (const char* boost : {"POWER_BOOST", "DEFEND_BOOST", "HP_BOOST", "POWER_BOOST", "HP_BOOST"})
    rows.push_back({{"typeItem", boost}, {"icon", "icons/boost_heal"}, {"ratio", 20}, {"amountReward", 1}});
  rows.erase(rows.begin() + 6, rows.end());
  return rows.dump();
}

/// The game's weapons of a kind, over and over, so that the hero never has the last.
Json EndlessWeapons(const char* models, int many) {
  const std::string file = std::string("content/settings/GameConfig/") + models + ".json";
  const Json own = Json::parse(ReadWhole(file), nullptr, true, true);
  Json endless = Json::array();
  for (int i = 0; i < many; ++i) endless.push_back(own[i % own.size()]);
  return endless;
}

/// Every level is a duel that the first tap wins, and every few stars bring a lucky wheel. The free-spin
/// wheel offers its spin from the first level. Nearly every visit to the chest room finds a sword, and
/// lucky wheels often give a shield.
Options SureWins(int seed) {
  // As many as one argument of the command line holds.
  constexpr int kWeapons = 300;
  const Json weapons = Json::array({{{"id", 1},
                                     {"name", "Katana"},
                                     {"weaponType", "ZORORO"},
                                     {"posWeapon", "MAIN"},
                                     {"animatorController", "fighter"},
                                     {"models", EndlessWeapons("katanas", kWeapons)}},
                                    {{"id", 2},
                                     {"name", "Shield"},
                                     {"weaponType", "SHIELD"},
                                     {"posWeapon", "SUB"},
                                     {"models", EndlessWeapons("shields", kWeapons)}}});
  Json levels = Json::array();
  for (int id = 1; id <= 20; ++id)
    levels.push_back({{"id", id}, {"powerBarSpeed", 1}, {"refPlayerConfig", 2}});
  Json milestones = Json::array();
  // The last is out of reach: a full meter holds no more stars, and waits to start again.
  for (int i = 1; i < kMilestones; ++i) milestones.push_back(i * kStarsPerMilestone);
  milestones.push_back(1'000'000);
  const Json luckyWheel = Json::array({{{"id", 1},
                                        {"name", "Test"},
                                        {"isUseOpenRatio", true},
                                        {"luckySpinRate", Json::parse(WheelRows(true))}}});
  const Json chests = Json::array(
      {{{"gachaRate", Json::array({{{"typeItem", "CASH"}, {"ratio", 90}},
                                   {{"typeItem", "WEAPON"}, {"ratio", 10}, {"openRatio", 600}}})}}});
  Options options{"--bot", "careless", "--frames", "100000000", "--trace", "--seed", std::to_string(seed)};
  for (const std::string& field :
       {"levelConfig=" + levels.dump(), "baseGameReward=" + std::to_string(kRewardUnit),
        "starProgressConfig.progressStepCount=" + std::to_string(kMilestones),
        "starProgressConfig.progressStepStarAmount=" + milestones.dump(),
        "luckySpinConfigs.luckySpinTimes=" + luckyWheel.dump(),
        "mmLuckySpinConfigs.mmLuckySpinRate=" + WheelRows(false),
        "gachaConfigs.gachaRateTimes=" + chests.dump(), "weaponConfigs=" + weapons.dump()}) {
    options.insert(options.end(), {"--set", "GameConfig." + field});
  }
  for (const char* field : {"initDame=10000000000", "darezFruitConfig.isEnableDarezFruit=false",
                            "mmLuckySpinConfigs.levelUnlock=1"}) {
    options.insert(options.end(), {"--set", std::string("GameConfig.") + field});
  }
  return options;
}

/// Everything that the player owns or has been shown as won, as the store holds it.
struct Ledger {
  explicit Ledger(const TempFolder& data) {
    const Json save = StoredRecord(data.Path(), "UserSaveData");
    const auto field = [&](const char* name, int otherwise = 0) { return save.value(name, otherwise); };
    level = field("currentLevel", 1);
    enemyLevel = field("currentLevelEnemy", 1);
    power = field("currentPowerLevel", 1);
    health = field("currentMaxHpLevel", 1);
    weapon = field("currentIndexWeapon");
    shield = field("currentIndexSubWeapon");
    skin = field("mainPlayerSkinIndex");
    model = field("mainPlayerModelIndex");
    nextSkin = field("nextPlayerSkinIndex");
    stars = field("currentStarCollected");
    starsBefore = field("lastStarCollected");
    milestone = field("lastClaimStarIndex", -1);
    wheelShowings = field("luckySpinShowTimes");
    isFreeSpin = save.value("isFreeSpin", true);
    keys = field("keysGacha");
    chestsOpened = field("chestOpened");
    chestVisits = field("gachaTimes");
    isSwordTaken = save.value("isClaimedTopItem", false);
    boosts = field("powerBoostItem") + field("defendBoostItem") + field("potionBoostItem");
    cashBoosts = field("cashBoostItem");
    prizesBooked = static_cast<int>(save.value("wheelPrizesOwed", Json::object()).size());
    owed = save.value("lastUnreceiveCoin", std::int64_t{0});
    const Json currencies = StoredRecord(data.Path(), "UserCurrency");
    coins = static_cast<std::int64_t>(currencies.value("/list/Cash/value"_json_pointer, 0.0));
    // Before the first start, nothing is stored.
    gems = static_cast<std::int64_t>(currencies.value("/list/Gems/value"_json_pointer, -1.0));
  }

  /// In whole reward units: paid, and owed by a result that was not collected.
  std::int64_t Held() const { return (coins + owed) / kRewardUnit; }
  /// What chests and wheels have paid, short of a whole unit; it passes one now and then.
  std::int64_t Spare() const { return (coins + owed) % kRewardUnit; }

  int level, enemyLevel, power, health, weapon, shield, skin, model, nextSkin;
  int stars, starsBefore, milestone, wheelShowings;
  bool isFreeSpin;
  int keys, chestsOpened, chestVisits;
  bool isSwordTaken;
  int boosts, cashBoosts, prizesBooked;
  std::int64_t owed, coins, gems;
};

/// Changes the stored save record between two runs. The store, not the game, then meets first what the
/// killed run left in the folder.
void Rewrite(const TempFolder& data, const std::function<void(Json&)>& change) {
  Json save = StoredRecord(data.Path(), "UserSaveData");
  change(save);
  platform::OpenSaveStore(data.Path())
      ->Save({{platform::Base64Encode("UserSaveData"), save.dump()}}, SavePassword());
}

/// The enemy's strength that the wins up to a level have added.
int EnemyLevelAt(int level) {
  int enemy = 1;
  for (int won = 2; won <= level; ++won)
    enemy += 1 + (won > 5 && (won + 1) % 4 == 0) + (won > 10 && won % 4 == 0);
  return enemy;
}

/// What a run told of itself: the stars of each level that it won, and what was on screen at its end.
struct Told {
  explicit Told(const std::string& trace) {
    static const std::regex kWin(R"(^\d+ wins level (\d+) in .* and (\d+) stars,)");
    static const std::regex kScreen(R"(^\d+ (shows|leaves) (.+)$)");
    static const std::regex kSpin(R"(^\d+ taps .*/Spin$)");
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_match(line, kSpin) && !showing.empty() && showing.back() == "LuckySpin") {
        ++luckySpins;
      } else if (std::regex_search(line, match, kWin)) {
        starsOfLevel[std::stoi(match[1])] = std::stoi(match[2]);
        isKnockingOut = true;
      } else if (std::regex_match(line, match, kScreen)) {
        const std::string name = match[2];
        std::erase(showing, name);
        if (match[1] == "shows") showing.push_back(name);
        if (name == "Result") isKnockingOut = false;
      }
    }
  }

  /// The screen in front, with the duel's phases told apart.
  std::string Front() const {
    if (isKnockingOut) return "knock-out";
    const std::string front = showing.empty() ? "Boot" : showing.back();
    if (front == "InGame") return "duel";
    return front == "Boot" || front == "Loading" || front == "BattleScene" ? "start" : front;
  }

  std::map<int, int> starsOfLevel;
  std::vector<std::string> showing;
  bool isKnockingOut = false;
  /// Taps on the free spin of the lucky wheel, while it was in front.
  int luckySpins = 0;
};

/// What a kill at any moment must leave: each thing as it was saved, or as it is owed, and nothing twice.
/// The careless player buys nothing and declines every advertisement, so only wins, chests and wheels
/// bring anything.
void ExpectKept(const Ledger& before, const Ledger& after, const Told& told, int freeSpins) {
  ASSERT_GE(after.level, before.level);
  EXPECT_EQ(after.enemyLevel - EnemyLevelAt(after.level), before.enemyLevel - EnemyLevelAt(before.level));

  std::int64_t rewards = 0;
  int stars = 0, keyLevels = 0;
  for (int won = before.level; won < after.level; ++won) {
    rewards += won + 1;
    keyLevels += won % 4 != 0;
    ASSERT_TRUE(told.starsOfLevel.contains(won)) << "level " << won;
    stars += told.starsOfLevel.at(won);
  }
  EXPECT_EQ(after.Held() - before.Held(), rewards + (after.Spare() < before.Spare()));
  if (before.gems >= 0) {
    EXPECT_EQ(after.gems, before.gems);
  }

  // Stored with the win, and each milestone reached brings one showing of the wheel.
  EXPECT_EQ(after.stars - before.stars, stars);
  if (after.level > before.level) {
    EXPECT_EQ(after.starsBefore, after.stars - told.starsOfLevel.at(after.level - 1));
  }
  EXPECT_LE(after.milestone + 1, after.stars / kStarsPerMilestone);
  EXPECT_EQ(after.wheelShowings - after.milestone, before.wheelShowings - before.milestone);
  // A milestone is claimed by its wheel's spin; claimed without it, the wheel never comes again.
  EXPECT_LE(after.milestone - before.milestone, told.luckySpins) << "a milestone claimed without its spin";

  // Keys come with the win that dropped them, and only chests spend them; a visit gives one sword.
  EXPECT_LE(after.keys - before.keys, keyLevels);
  EXPECT_GE(after.keys, 0);
  EXPECT_LE(after.chestsOpened, kChestsPerVisit);
  EXPECT_LE(after.weapon - before.weapon,
            after.chestVisits - before.chestVisits + (before.chestsOpened > 0 && !before.isSwordTaken));

  // A weapon comes with its level, once; nothing else raises one for this player.
  EXPECT_GE(after.weapon, before.weapon);
  EXPECT_GE(after.shield, before.shield);
  EXPECT_EQ(after.power - after.weapon, before.power - before.weapon);
  EXPECT_EQ(after.health - after.shield, before.health - before.shield);
  EXPECT_EQ(after.skin, before.skin);
  EXPECT_EQ(after.model, before.model);
  EXPECT_GE(after.nextSkin, before.nextSkin);

  // One prize a spin: a spin of each showing of the lucky wheel, and the free spins that were spent.
  EXPECT_GE(after.boosts, before.boosts);
  EXPECT_EQ(after.cashBoosts, 0);
  EXPECT_LE(after.boosts + after.shield + after.prizesBooked,
            after.wheelShowings + freeSpins - after.isFreeSpin);
}

constexpr std::string_view kFreeSpin = " shows MMLuckySpin";
/// The free spin comes due in the duel, and its wheel opens over the result and is spun; the count-up reaches
/// a milestone and the lucky wheel opens on top; the free wheel's prize is taken, and the lucky wheel waits.
constexpr std::string_view kBothWheels = " leaves DoubleReward";

/// A moment of a level's cycle that a round waits for: a line of the trace, the most lines to wait for it
/// before the run is killed wherever it is, and the longest wait after it, which is about as long as the
/// run stays there (it plays some 90 frames a millisecond).
struct Moment {
  std::string_view told;
  long linesAtMost = 60;
  int microsecondsAfter = 3'000;
};

constexpr Moment kMoments[] = {
    {""},
    {" taps Interface/Views/screen/TapToFight"},
    {" wins level "},
    {" shows Result"},
    {" shows LuckySpin"},
    {" shows DoubleReward", 60, 1'500},
    {kFreeSpin},
    {" shows Gacha"},
    {" shows NewWeapon", 60, 1'500},
    {" shows UnlockSkin"},
    {kBothWheels, 120, 1},
};

/// Empties the star meter, as the end of its wait would, before its last reachable milestones are claimed:
/// a long run of kills would otherwise leave the lucky wheel nothing to come for.
bool EmptyTheMeterWhenNearlyFull(const TempFolder& data, const Ledger& before) {
  constexpr int kMilestonesLeftAtLeast = 4;
  if (before.milestone + 1 < kMilestones - kMilestonesLeftAtLeast) return false;
  Rewrite(data, [](Json& save) {
    save["currentStarCollected"] = save["luckySpinTimesGetWeapon"] = 0;
    save["lastStarCollected"] = save["lastClaimStarIndex"] = -1;
    save["hasSaveProgressTime"] = false;
  });
  return true;
}

/// Sets the free spin to come due some seconds into the next run, at about the time of its duel's turn, and
/// the stars to one short of the next milestone.
void BringBothWheels(const TempFolder& data, const Ledger& before, std::mt19937& random) {
  constexpr int kEarliestDue = 8, kDueSpread = 6;
  const Json freeWheel =
      Json::parse(ReadWhole("content/settings/GameConfig.json"), nullptr, true, true)["mmLuckySpinConfigs"];
  const double due = kEarliestDue + random() % kDueSpread - freeWheel["refeshTime"].get<double>() * 3600;
  const int nextMilestone = (before.milestone + 2) * kStarsPerMilestone;
  Rewrite(data, [&](Json& save) {
    save["isFreeSpin"] = false;
    save["timeMMLuckySpinCD"] =
        platform::SimulatedClock::kDefaultStart + static_cast<std::int64_t>(due * platform::kTicksPerSecond);
    if (before.stars < nextMilestone)
      save["currentStarCollected"] = save["lastStarCollected"] = nextMilestone - 1;
  });
}

/// A prize has been taken from "DoubleReward" while the lucky wheel, opened over the free wheel, still waits
/// for its spin.
bool IsLuckyWheelWaitingOverFreeWheel(const std::string& trace) {
  const std::size_t lucky = trace.find(" shows LuckySpin");
  if (lucky == std::string::npos || trace.find(kFreeSpin) > lucky) return false;
  if (trace.find(kBothWheels, lucky) == std::string::npos) return false;
  const Told told(trace);
  return told.luckySpins == 0 && std::ranges::count(told.showing, "LuckySpin") > 0;
}

/// A run is the same for the same saves and seed, and whether its player waits long enough before the lucky
/// wheel's spin is a matter of the seed. So seeds are tried on a copy of the saves, each run up to the first
/// result's wheels, and the first whose run comes to both wheels at once is the one to kill.
int SeedForBothWheels(const TempFolder& data, int round) {
  constexpr int kTries = 32;
  constexpr std::string_view kFramesToTheWheels = "1500";
  for (int seed = round; seed < round + kTries; ++seed) {
    const TempFolder copy;
    std::filesystem::copy(data.Path(), copy.Path());
    Options options = SureWins(seed);
    *(std::ranges::find(options, "--frames") + 1) = kFramesToTheWheels;
    Playtest probe(copy.Path(), options);
    probe.Status();
    std::istringstream lines(probe.Errors());
    std::string trace;
    for (std::string line; std::getline(lines, line);) {
      trace += line + '\n';
      if (IsLuckyWheelWaitingOverFreeWheel(trace)) return seed;
    }
  }
  return round;
}

void KillSoonAfter(Playtest& game, const Moment& moment, std::mt19937& random) {
  const auto isThere = [&] {
    const std::string trace = game.Errors();
    const bool hasCome = moment.told == kBothWheels ? IsLuckyWheelWaitingOverFreeWheel(trace)
                                                    : trace.find(moment.told) != std::string::npos;
    return hasCome || std::ranges::count(trace, '\n') > moment.linesAtMost;
  };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isThere() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  std::this_thread::sleep_for(std::chrono::microseconds(random() % moment.microsecondsAfter));
}

/// Every third round kills the game inside one of its own writes to a store instead of at a moment: in a
/// frame of a log, between a frame's header and its page, or in a copy of a log into its file.
constexpr int kRoundsPerWriteKill = 3;
/// About as many writes as a start and the first levels make.
constexpr long kWritesAtMost = 1'500;

bool IsInsideAWrite(int round) {
  return round % kRoundsPerWriteKill == kRoundsPerWriteKill - 1;
}

Options KillingInsideAWrite(Options options, std::mt19937& random) {
  // A quarter of them before the write has put anything down: between a frame's header and its page.
  const double kept = random() % 4 == 0 ? 0 : static_cast<double>(random() % 1'000) / 1'000;
  options.insert(options.end(), {"--kill-in-write", std::to_string(random() % kWritesAtMost + 1),
                                 "--kill-keeps", std::to_string(kept)});
  return options;
}

/// True when the run died inside its write, rather than being left to be killed after half a minute.
bool DiesInsideAWrite(Playtest& game) {
  return game.Ends(std::chrono::seconds(30));
}

/// What a kill leaves is never called damaged, neither by the next start nor by the store opened now.
void ExpectNothingCalledDamaged(const std::string& said) {
  for (const char* warning : {"cannot be used", "is damaged"})
    EXPECT_EQ(said.find(warning), said.npos) << said;
}

void ExpectStoreLeftWhole(const TempFolder& data) {
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "damaged"));
  const TempFolder copy;
  std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
  const CapturedLog said;
  platform::OpenSaveStore(copy.Path());
  ExpectNothingCalledDamaged(said.Text());
}

/// Runs killed soon after their first win, one after another, as a player who keeps closing the game would:
/// each start copies the log that the last one left into its file, so it never holds much more than one
/// run's saves.
void ExpectTheLogNotToGrowOverShortRuns(const TempFolder& data, std::mt19937& random) {
  constexpr int kRuns = 20;
  std::vector<std::uintmax_t> sizes;
  for (int run = 0; run < kRuns; ++run) {
    Playtest game(data.Path(), SureWins(run));
    KillSoonAfter(game, {" wins level "}, random);
    ASSERT_EQ(game.Kill(), -SIGKILL) << game.Errors();
    ExpectNothingCalledDamaged(game.Errors());
    std::error_code missing;
    sizes.push_back(std::filesystem::file_size(data.Path() / "saves.db-wal", missing));
    if (missing) sizes.back() = 0;
  }
  // Were nothing copied, the last would hold the saves of all twenty.
  EXPECT_LE(sizes.back(), 4 * std::max({sizes[0], sizes[1], sizes[2]})) << testing::PrintToString(sizes);
  std::cout << "The log after each of " << kRuns << " short runs: " << testing::PrintToString(sizes) << '\n';
}

TEST(Kill, AtAnyMomentOfALevelsCycleEverythingWonIsKeptAndPaidOnce) {
  const char* asked = std::getenv("EDGEWISE_KILLS");
  const int kills = asked ? std::atoi(asked) : 30;
  const TempFolder data;
  std::mt19937 random(1);
  Ledger before(data);
  const Ledger first = before;
  int killsBeforeCollecting = 0, refills = 0, freeSpins = 1, killsInsideAWrite = 0, killsOverBothWheels = 0,
      meterRefills = 0;
  std::map<std::string, int> killsOn;
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Moment& moment = kMoments[round % std::size(kMoments)];
    // The hours until the next free spin pass between two runs.
    if (moment.told == kFreeSpin && !before.isFreeSpin) {
      Rewrite(data, [](Json& save) { save["isFreeSpin"] = true; });
      before = Ledger(data);
      ++freeSpins;
    }
    if (EmptyTheMeterWhenNearlyFull(data, before)) {
      before = Ledger(data);
      ++meterRefills;
    }
    int seed = round;
    if (moment.told == kBothWheels) {
      freeSpins += !before.isFreeSpin;
      BringBothWheels(data, before, random);
      before = Ledger(data);
      seed = SeedForBothWheels(data, round);
    }
    // The rounds that bring both wheels are all killed while the lucky one waits.
    const bool isInsideAWrite = IsInsideAWrite(round) && moment.told != kBothWheels;
    Playtest game(data.Path(), isInsideAWrite ? KillingInsideAWrite(SureWins(seed), random) : SureWins(seed));
    if (isInsideAWrite) {
      killsInsideAWrite += DiesInsideAWrite(game);
    } else {
      KillSoonAfter(game, moment, random);
    }
    ASSERT_EQ(game.Kill(), -SIGKILL) << game.Errors();
    const std::string trace = game.Errors();
    ASSERT_EQ(trace.find("fault"), std::string::npos) << trace;
    ASSERT_EQ(trace.find(" loses level "), std::string::npos) << "the hero's damage no longer wins at once";
    ExpectNothingCalledDamaged(trace);
    ExpectStoreLeftWhole(data);

    const Ledger after(data);
    const Told told(trace);
    ++killsOn[told.Front()];
    killsOverBothWheels += IsLuckyWheelWaitingOverFreeWheel(trace);
    ExpectKept(before, after, told, freeSpins);
    ASSERT_FALSE(HasFailure()) << trace.substr(trace.size() - std::min<std::size_t>(trace.size(), 4'000));
    killsBeforeCollecting += after.owed > 0;
    before = after;
    if (after.chestsOpened > 0 && after.chestsOpened < kChestsPerVisit && after.keys < kKeysPerRefill) {
      // What the offer of keys for an advertisement gives, which the careless player never takes.
      Rewrite(data, [](Json& save) { save["keysGacha"] = kKeysPerRefill; });
      before = Ledger(data);
      ++refills;
    }
  }
  EXPECT_GT(before.level, kills / 5);
  EXPECT_GT(killsBeforeCollecting, 0) << "no kill came between a result and its collection";
  EXPECT_LE(before.weapon - first.weapon, before.chestVisits - first.chestVisits)
      << "a visit gave two swords";
  std::cout << kills << " kills, level " << before.level << ", " << killsBeforeCollecting
            << " of them before a result was collected, " << before.stars << " stars, " << before.keys
            << " keys, sword " << before.weapon << " after " << before.chestVisits << " chest visits and "
            << refills << " visits resumed with bought keys, shield " << before.shield << ", "
            << before.boosts << " boosts from " << before.wheelShowings << " lucky wheels and " << freeSpins
            << " free spins; " << killsOverBothWheels
            << " kills while the lucky wheel waited over the free one; the meter emptied " << meterRefills
            << " times. Kills on:";
  for (const auto& [screen, count] : killsOn) std::cout << ' ' << screen << ' ' << count;
  std::cout << '\n';
  EXPECT_GT(killsInsideAWrite, 0);
  std::cout << killsInsideAWrite << " of the kills inside a write.\n";
  ExpectTheLogNotToGrowOverShortRuns(data, random);
}

}  // namespace
}  // namespace edgewise::test
