/*
 * Plays the whole game as a separate process on data folders that are damaged, read-only, already
 * in use or filled with wild values. The fixture first wins five levels in a folder of its own; a
 * test then runs the game there or on a copy, and judges it by exit status, error text, summary
 * and the stored save record. Runs on the same folder build on each other's saves, so the expected
 * level depends on how many came before.
 */
#include <random>

#include <gmock/gmock.h>

#include "platform/headless.h"
#include "playtest/playtest_process.h"

namespace edgewise::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const Options kOneLevel{"--bot", "careful", "--levels", "1"};

/// The whole game on copies of a folder in which five levels were won.
class DataFolderTest : public testing::Test {
 protected:
  // A new save starts at level 1, so five wins leave 6 stored.
  static constexpr int kSavedLevel = 6;

  void SetUp() override {
    ASSERT_EQ(Playtest(played.Path(), {"--bot", "careful", "--levels", "5"}).Status(), 0);
  }

  void CopyInto(const TempFolder& copy) const {
    fs::copy(played.Path(), copy.Path(), fs::copy_options::recursive);
  }

  // Names are relative to the played folder, so that the same name finds the file in a copy.
  std::vector<fs::path> FileNames() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(played.Path())) {
      if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(played.Path()));
    }
    return names;
  }

  // Seeding with the size gives the same bytes on each run of the test. At least 64 bytes come
  // back, so even an empty file is replaced by something.
  static std::string Noise(std::size_t size) {
    std::mt19937 random(size);
    std::string bytes(std::max<std::size_t>(size, 64), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

  const TempFolder played;
};

TEST_F(DataFolderTest, NoOneFileEmptiedCutShortOrScrambledCostsALevel) {
  for (const fs::path& name : FileNames()) {
    const std::string whole = ReadWhole(played.Path() / name);
    for (const std::string& damaged :
         {std::string(), whole.substr(0, whole.size() / 2), Noise(whole.size())}) {
      SCOPED_TRACE(name.string() + " with " + std::to_string(damaged.size()) + " bytes");
      // A new copy for each kind of damage keeps one broken file from adding to the next.
      const TempFolder data;
      CopyInto(data);
      data.Write(name, damaged);
      Playtest game(data.Path(), kOneLevel);
      ASSERT_EQ(game.Status(), 0) << game.Errors();
      EXPECT_EQ(game.Summary()["level"], kSavedLevel + 1);
      if (name.extension() == ".db") {
        EXPECT_THAT(game.Errors(), HasSubstr("is damaged; it is kept as"));
      }
    }
  }
}

// Each store that the folder refuses would otherwise repeat the folder's own line.
TEST_F(DataFolderTest, ReadOnlyItSaysSoInOneLineAndPlaysOn) {
  const auto setWritable = [](const fs::path& folder, fs::perm_options change) {
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      fs::permissions(entry, fs::perms::owner_write, change);
  };
  const TempFolder fresh;
  for (const fs::path& folder : {played.Path(), fresh.Path()}) {
    setWritable(folder, fs::perm_options::remove);
    Playtest game(folder, kOneLevel);
    // A failure here must not end the test, because the next line gives the write permission back.
    // Until the run has ended, the folder has to stay read-only.
    EXPECT_EQ(game.Status(), 0) << game.Errors();
    setWritable(folder, fs::perm_options::add);
    EXPECT_THAT(game.Errors(), HasSubstr("progress will not be saved"));
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    // Progress still counts within the run: 6 becomes 7 in the played folder and 1 becomes 2 in
    // the fresh one, though the store keeps what it had.
    EXPECT_EQ(game.Summary()["level"], folder == played.Path() ? kSavedLevel + 1 : 2);
  }
  EXPECT_EQ(StoredRecord(played.Path(), "UserSaveData")["currentLevel"], kSavedLevel);
  EXPECT_FALSE(fs::exists(fresh.Path() / "saves.db"));
}

TEST_F(DataFolderTest, ASecondCopyOfTheGameIsTurnedAway) {
  // Not used again by name, but it has to live to the end of the test: it is what occupies the
  // folder while the second copy tries to start.
  const platform::Platform first = platform::MakeHeadlessPlatform({played.Path()});
  Playtest second(played.Path(), kOneLevel);
  EXPECT_EQ(second.Status(), 1);
  EXPECT_THAT(second.Errors(), HasSubstr(played.Path()));
  EXPECT_EQ(StoredRecord(played.Path(), "UserSaveData")["currentLevel"], kSavedLevel);
}

TEST_F(DataFolderTest, AClockAYearOffAndBackAgainDoesNoHarm) {
  // 365 days of 86,400 seconds make 31,536,000. Both turns use the played folder itself, and each
  // ends with a run on the unshifted clock that wins one level, so 6 becomes 8.
  for (const std::string seconds : {"31536000", "-31536000"}) {
    Playtest shifted(played.Path(), {}, "clock " + seconds + "\nstep 900\npause\nresume\nstep 60\n");
    EXPECT_EQ(shifted.Status(), 0) << shifted.Errors();
    Playtest game(played.Path(), kOneLevel);
    EXPECT_EQ(game.Status(), 0) << game.Errors();
  }
  EXPECT_EQ(StoredRecord(played.Path(), "UserSaveData")["currentLevel"], kSavedLevel + 2);
}

TEST_F(DataFolderTest, SavedIndicesAndCountersOutOfRangePlayOn) {
  for (const int wild : {INT_MIN, -1, 99, INT_MAX}) {
    SCOPED_TRACE(wild);
    Json save = StoredRecord(played.Path(), "UserSaveData");
    for (auto& [field, value] : save.items()) {
      // Numbers at the top level of the record are replaced, the current level among them; flags,
      // texts and nested values stay as saved.
      if (value.is_number() && field != "starProgressSaveTime" && field != "timeMMLuckySpinCD") value = wild;
    }
    const TempFolder data;
    platform::OpenSaveStore(data.Path())
        ->Save({{platform::Base64Encode("UserSaveData"), save.dump()}}, SavePassword());
    // The run is bounded by frames, not by levels won, and only its exit status is checked, since
    // a wild level leaves no level to expect.
    Playtest game(data.Path(), {"--bot", "careful", "--frames", "30000"});
    EXPECT_EQ(game.Status(), 0) << game.Errors();
  }
}

}  // namespace
}  // namespace edgewise::test
