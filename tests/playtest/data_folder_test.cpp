#include <climits>
#include <random>

#include "playtest.h"

namespace edgewise::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The folder of a player who has won some levels.
class DataFolder : public testing::Test {
 protected:
  void Reach(int level) {
    ASSERT_EQ(Play(played, "--bot careful --levels " + std::to_string(level - 1)).status, 0);
  }

  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(played.Path())) {
      if (entry.is_regular_file())
        files[fs::relative(entry, played.Path())] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    return files;
  }

  /// Plays a copy of the folder whose progress record has these fields changed.
  Playtest::Outcome PlayWith(const json& fields, const std::string& options, const std::string& commands = "") {
    json save = StoredRecord(played, "UserSaveData");
    save.update(fields);
    const TempFolder folder;
    CopyFolder(played, folder);
    platform::OpenSaveStore(folder.Path())->Save({{platform::Base64Encode("UserSaveData"), save.dump()}}, kSavePassword);
    return Play(folder, options, commands);
  }

  const TempFolder played;
};

TEST_F(DataFolder, AnyFileMayBeDamaged) {
  using Harm = std::string (*)(std::string);
  const std::pair<std::string, Harm> kHarms[] = {
      {"emptied", [](std::string) { return std::string(); }},
      {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"noise", [](std::string bytes) { return std::ranges::generate(bytes, std::minstd_rand()), bytes; }},
  };
  Reach(3);
  const auto playOn = [](const TempFolder& folder) { return Play(folder, "--bot careful --levels 1"); };
  const TempFolder whole;
  CopyFolder(played, whole);
  playOn(whole);
  for (const auto& [name, bytes] : Files()) {
    for (const auto& [harmName, harm] : kHarms) {
      SCOPED_TRACE(name + " " + harmName);
      const TempFolder folder;
      CopyFolder(played, folder);
      folder.Write(name, harm(bytes));
      const auto outcome = playOn(folder);
      EXPECT_EQ(outcome.status, 0) << outcome.log;
      for (const char* record : {"UserSaveData", "UserCurrency"})
        EXPECT_EQ(StoredRecord(folder, record), StoredRecord(whole, record));
      if (!name.ends_with(".db")) continue;
      EXPECT_THAT(outcome.log, HasSubstr(name + " is damaged"));
    }
  }
}

TEST_F(DataFolder, WithEveryFileDamagedTheGameStartsAfreshAndKeepsTheWreckage) {
  Reach(3);
  for (const auto& [name, bytes] : Files()) played.Write(name, "wreck of " + name);
  const auto outcome = Play(played, "--bot careful --levels 1");
  ASSERT_EQ(outcome.status, 0) << outcome.log;
  EXPECT_EQ(outcome.answers.at(0)["level"], 2);
  EXPECT_THAT(outcome.log, HasSubstr("saves.db is damaged"));
  EXPECT_EQ(Files()["damaged/saves.db.1"], "wreck of saves.db");
}

TEST_F(DataFolder, ReadOnlyItIsPlayedOnAndLeftAsItWas) {
  Reach(3);
  const auto before = Files();
  const auto setWritable = [this](fs::perm_options change) {
    for (const auto& entry : fs::recursive_directory_iterator(played.Path()))
      fs::permissions(entry, fs::perms::owner_write, change);
    fs::permissions(played.Path(), fs::perms::owner_write, change);
  };
  setWritable(fs::perm_options::remove);
  const auto outcome = Play(played, "--bot careful --levels 4");
  setWritable(fs::perm_options::add);
  ASSERT_EQ(outcome.status, 0) << outcome.log;
  EXPECT_EQ(outcome.answers.at(0)["level"], 7);
  EXPECT_THAT(outcome.log, HasSubstr("progress will not be saved"));
  EXPECT_LT(std::ranges::count(outcome.log, '\n'), 20) << outcome.log;
  EXPECT_TRUE(Files() == before);
}

TEST_F(DataFolder, ASecondCopyOfTheGameIsTurnedAway) {
  Reach(3);
  Playtest first(played.Path(), "--bot careful --frames 100000000 --trace");
  ASSERT_TRUE(first.AwaitLogLine());
  const auto second = Play(played, "", "step 100\n");
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.log, HasSubstr("Another copy of the game"));
  EXPECT_EQ(first.Kill().status, -1);
  EXPECT_GE(StoredRecord(played, "UserSaveData")["currentLevel"], 3);
}

TEST_F(DataFolder, AClockMovedByAYearNeitherBreaksNorProlongsTheWaits) {
  constexpr int kYear = 365 * 86'400, kFreeSpinWait = 4 * 3600;
  Reach(7);
  ASSERT_EQ(StoredRecord(played, "UserSaveData")["isFreeSpin"], false);
  const auto isSpinFreeAfter = [this](std::initializer_list<int> jumps) {
    std::string commands;
    for (const int seconds : jumps) commands += "clock " + std::to_string(seconds) + "\nstep 400\n";
    const auto outcome = PlayWith(json::object(), "", commands);
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_EQ(outcome.answers.back()["records"]["UserSaveData"]["currentLevel"], 7);
    return outcome.answers.back()["records"]["UserSaveData"]["isFreeSpin"] == true;
  };
  EXPECT_TRUE(isSpinFreeAfter({kYear}));
  EXPECT_TRUE(isSpinFreeAfter({0, kYear}));
  EXPECT_FALSE(isSpinFreeAfter({0, -kYear}));
  EXPECT_FALSE(isSpinFreeAfter({-kYear}));
  EXPECT_TRUE(isSpinFreeAfter({-kYear, kFreeSpinWait}));
}

constexpr int kPastEveryList = 50;

class WildCounter : public DataFolder, public testing::WithParamInterface<int> {};

// From level 3, the frames reach past a result, the chests, the fruit game and a skin offer.
TEST_P(WildCounter, AloneOrAllAtOnceTheGamePlaysOn) {
  const std::string careful = "--bot careful --frames 8000";
  Reach(3);
  json all;
  const json save = StoredRecord(played, "UserSaveData");
  for (const auto& [name, value] : save.items()) {
    if (!value.is_number() || value > INT_MAX || name.ends_with("Time") || name.ends_with("CD")) continue;
    const auto outcome = PlayWith({{name, all[name] = GetParam()}}, careful);
    ASSERT_EQ(outcome.status, 0) << name << '\n' << outcome.log;
    EXPECT_GT(outcome.answers.at(0)["wins"], 0) << name;
  }
  const auto outcome = PlayWith(all, "--bot careful --levels 9");
  EXPECT_EQ(outcome.status, 0) << outcome.log;
  EXPECT_EQ(outcome.log.find("out of range") != std::string::npos, GetParam() != kPastEveryList);
}

INSTANTIATE_TEST_SUITE_P(, WildCounter, testing::Values(INT_MIN, kPastEveryList, INT_MAX));

}  // namespace
}  // namespace edgewise::test
