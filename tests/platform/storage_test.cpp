/*
 * Puts saves, preferences and plain files through kills, power cuts, damage, full disks and
 * missing permissions, then checks what can still be read. Where a process must die or give up
 * rights, the work runs in a forked child and the parent judges it by its exit status. The folder
 * is the only thing that passes from the child to a later store, apart from a pipe in the kill
 * test. Most save tests start from SaveTwoLevels, which leaves either two closed files or the same
 * two with their logs. SimulatedDisk and CapturedLog show what happens in between: when data is
 * synced and what the player is told.
 */
#include <csignal>
#include <future>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log_copier.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "platform/table_file.h"
#include "platform/write_ahead_log.h"
#include "support/captured_log.h"
#include "support/simulated_disk.h"
#include "support/temp_folder.h"

namespace edgewise::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kPassword = "open sesame";

/// The bytes of every file below a folder, by relative name.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry, folder);
    // Folders themselves are left out, so an empty one makes no difference when two snapshots are
    // compared. The map sorts by name, which gives the tests a fixed order to match.
    if (entry.is_regular_file()) snapshot[name] = OpenFiles(folder)->Read(name).value();
  }
  return snapshot;
}

/// Runs `work` in a process of its own, which ends without closing anything that `work` left open.
pid_t InChild(const std::function<void()>& work) {
  // The child gets a copy of the test's memory, so what it changes there is unseen by the parent.
  const pid_t child = fork();
  if (child != 0) return child;
  // An exception must not leave this function in the child, or it would unwind into the parent's
  // test and run the rest of it twice.
  EXPECT_NO_THROW(work());
  std::fflush(stdout);
  // _exit skips destructors and the flushing of streams, hence the flush before it. The exit code
  // is 1 if an expectation failed, which is how the child's failures reach the parent.
  _exit(testing::Test::HasFailure());
}

// The raw status is 0 only for a normal exit with code 0. Death by a signal gives another value,
// and if waitpid fails the -1 remains, so both count as failure.
bool Succeeds(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
}

void SaveTwoLevels(const fs::path& folder, bool thenCrash) {
  ASSERT_TRUE(Succeeds(InChild([&] {
    const auto store = OpenSaveStore(folder);
    store->Save({{"game", "level one"}}, kPassword);
    store->Save({{"game", "level two"}}, kPassword);
    // Leaving with the store still open keeps the two logs beside the two files. Otherwise the
    // store closes as the lambda returns, and only the files remain.
    if (thenCrash) _exit(0);
  })));
}

TEST(SaveStore, AWriterKilledAtAnyMomentLosesNothingThatItSaved) {
  const test::TempFolder folder;
  std::minstd_rand random(1);
  int level = 0;
  // All rounds share one folder, so each writer starts from whatever the last kill left behind.
  for (int round = 0; round < 60; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = InChild([&] {
      const auto store = OpenSaveStore(folder.Path());
      // The child's copy of level dates from the fork, so it goes on from the last level found
      // stored.
      for (int next = level + 1;; ++next) {
        const std::string text = std::to_string(next);
        // Both records begin with the same number, and stoi stops at the first '$'. If they differ
        // after a kill, half of a save was kept. The padding makes each save span more than one
        // page.
        store->Save({{"level", text}, {"coins", text + std::string(6000, '$')}}, kPassword);
        // Reported only after Save has returned, so a number in the pipe is a save that must
        // survive.
        ASSERT_GT(write(ends[1], &next, sizeof next), 0);
      }
    });
    // The parent's own writing end has to be closed, or the draining loop below would wait for
    // ever instead of meeting the end of the pipe.
    close(ends[1]);
    // Odd rounds strike among the saves, even ones mostly while the store opens.
    if (round % 2 == 1) {
      // Blocks until the first save of this round is reported.
      ASSERT_GT(read(ends[0], &level, sizeof level), 0);
    }
    // A pause of 0 to 7999 microseconds, so the kill lands at a different point each round.
    usleep(random() % 8000);
    kill(writer, SIGKILL);
    // Once the writer is gone nothing more can enter the pipe, so the loop that drains it ends
    // with the last reported level. If nothing was reported, level keeps its value from the round
    // before.
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &level, sizeof level) > 0) continue;
    close(ends[0]);

    const auto store = OpenSaveStore(folder.Path());
    const int stored = std::stoi(store->Load("level", kPassword).value_or("0"));
    // One more than reported is right too: the kill may fall after the save was stored but before
    // its number was written to the pipe.
    ASSERT_THAT(stored, testing::AnyOf(level, level + 1));
    ASSERT_EQ(std::stoi(store->Load("coins", kPassword).value_or("0")), stored);
    level = stored;
  }
}

TEST(SaveStore, ASaveWaitsForNoDiskAndOutlivesTheProcess) {
  const test::TempFolder folder;
  const test::CapturedLog log;
  EXPECT_TRUE(Succeeds(InChild([&] {
    test::SimulatedDisk disk;
    // Runs the work on a thread and allows it two seconds. The future's destructor waits for that
    // thread, so a save stuck on the disk has to be released first, or the test would hang instead
    // of failing.
    const auto isQuick = [&](const std::function<void()>& work) {
      auto working = std::async(std::launch::async, work);
      if (working.wait_for(2s) == std::future_status::ready) return true;
      disk.Release();
      return false;
    };
    const auto store = OpenSaveStore(folder.Path());
    // Held only after the store is open, as opening may need the disk itself.
    disk.Hold();
    EXPECT_TRUE(isQuick([&] { store->Save({{"game", "level one"}}, kPassword); }));
    // The log's copy into the file has begun, and waits for the disk.
    EXPECT_TRUE(disk.WaitForASync(5s));
    EXPECT_TRUE(isQuick([&] { store->Save({{"game", "level two"}}, kPassword); }));
    // Killed while the copy still waits.
    std::fflush(stdout);
    _exit(testing::Test::HasFailure());
  })));
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
  // A log left by a killed process is ordinary, so opening the folder again reports nothing.
  EXPECT_EQ(log.Text(), "");
}

/// What `saves.db` alone holds of the game once it has caught up with `level`, or after five seconds.
std::optional<std::string> GameInTheFileAlone(const fs::path& folder, std::string_view level) {
  std::optional<std::string> loaded;
  // Up to 50 tries 100 ms apart. An empty result also differs from the level, so the loop goes on
  // until the file has something. After the last try the latest finding is returned, and the
  // caller's comparison shows it.
  for (int round = 0; round < 50 && loaded != level; ++round) {
    std::this_thread::sleep_for(100ms);
    const test::TempFolder copy;
    // Only saves.db is copied, without its log or the backup, so nothing else can supply the
    // level. Working on a copy also keeps any setting aside away from the folder under test.
    copy.Write("saves.db", OpenFiles(folder)->Read("saves.db").value());
    const test::CapturedLog log;  // Caught while the log is copied into it, the file reads as damaged.
    loaded = OpenSaveStore(copy.Path())->Load("game", kPassword);
  }
  return loaded;
}

TEST(SaveStore, OnceSavingPausesTheFileAloneHoldsEverySave) {
  const test::TempFolder folder;
  EXPECT_TRUE(Succeeds(InChild([&] {
    test::SimulatedDisk disk;
    const auto store = OpenSaveStore(folder.Path());
    store->Save({{"game", "level one"}}, kPassword);
    EXPECT_EQ(GameInTheFileAlone(folder.Path(), "level one"), "level one");
    // A save while the log is copied follows the copy.
    store->Save({{"game", "level two"}}, kPassword);
    // Stops the copy of level two at a sync, so that level three enters the log while that copy is
    // under way. Level three reaches the file only if another copy follows.
    disk.Hold();
    EXPECT_TRUE(disk.WaitForASync(5s));
    store->Save({{"game", "level three"}}, kPassword);
    disk.Release();
    EXPECT_EQ(GameInTheFileAlone(folder.Path(), "level three"), "level three");
  })));
}

TEST(SaveStore, APowerCutAtAnyMomentLeavesTheFileWholeAndUndoesNothingCopied) {
  const test::TempFolder folder;
  EXPECT_TRUE(Succeeds(InChild([&] {
    test::SimulatedDisk disk;
    std::minstd_rand random(1);
    // What the cut leaves of the file alone, then how many of its saves.
    const auto levelAfterACut = [&](double keeps) {
      const test::TempFolder cut;
      // The backup is not among the files taken along, so the store cannot use it to make up for a
      // broken saves.db.
      disk.CutPower(folder.Path(), cut.Path(), {"saves.db", "saves.db-wal"}, keeps, random);
      const test::CapturedLog log;
      const auto store = OpenSaveStore(cut.Path());
      const int level = std::stoi(store->Load("level", kPassword).value_or("0"));
      // The length of the coins follows from the level: level 3 must come with 3000 signs, and no
      // save at all with an empty string. A mixture of two saves would not match.
      EXPECT_EQ(store->Load("coins", kPassword).value_or(""), std::string(level * 1000, '$'));
      EXPECT_THAT(log.Text(), testing::Not(HasSubstr("saves.db is damaged")));
      return level;
    };
    const auto store = OpenSaveStore(folder.Path());
    for (int level = 1; level <= 12; ++level) {
      store->Save({{"level", std::to_string(level)}, {"coins", std::string(level * 1000, '$')}}, kPassword);
      const auto cutsAreFine = [&] {
        // A cut may cost the latest saves, so a lower level is accepted here. What must hold is
        // that the remaining level and coins belong together and that no damage is reported.
        for (const double keeps : {0.2, 0.5, 0.8}) EXPECT_LE(levelAfterACut(keeps), level);
      };
      cutsAreFine();
      // Waits for the copy after levels 4, 8 and 12 only. The other levels are committed at once,
      // so that cuts also meet a log holding several saves.
      if (level % 4 != 0) continue;
      // Commits pause, and the log's copy into the file goes on meanwhile.
      const auto copied = std::chrono::steady_clock::now() + LogCopier::kPause + 4s;
      while (levelAfterACut(0) < level && std::chrono::steady_clock::now() < copied) cutsAreFine();
      // Once the copy is done, even a cut that keeps 0 gives back the newest level. The loop above
      // uses the same reading to tell when to stop, and goes on cutting at the other shares until
      // then.
      EXPECT_EQ(levelAfterACut(0), level);
    }
  })));
}

TEST(SaveStore, ALogLeftByAKilledRunIsCopiedIntoItsFileAsTheNextStarts) {
  const test::TempFolder folder;
  SaveTwoLevels(folder.Path(), true);
  // Without a log left over the wait below would end at once and show nothing.
  ASSERT_GT(fs::file_size(folder.Path() / "saves.db-wal"), 0u);
  EXPECT_TRUE(Succeeds(InChild([&] {
    const auto store = OpenSaveStore(folder.Path());
    // No save follows, which would have the log copied after a pause.
    const auto longest = std::chrono::steady_clock::now() + LogCopier::kLongestWait;
    while (fs::file_size(folder.Path() / "saves.db-wal") > 0 && std::chrono::steady_clock::now() < longest)
      std::this_thread::sleep_for(1ms);
    // A log that has been copied is cut to zero bytes rather than removed while the store is open.
    EXPECT_EQ(fs::file_size(folder.Path() / "saves.db-wal"), 0u);
    // Leaves before the store can close, because closing clears the logs as well and would hide a
    // copy that had not been made at the start.
    _exit(testing::Test::HasFailure());
  })));
  EXPECT_EQ(GameInTheFileAlone(folder.Path(), "level two"), "level two");
}

using Harm = std::string (*)(std::string);
// Each harm gives the same result for the same bytes, as the noise starts from the generator's
// default seed. The tests rely on this when they call harm again to compare with the file set
// aside. The last one flips the lowest bit of one byte: at 12,288 bytes that is byte 8192 - 10 =
// 8182. It needs at least 15 bytes, or the index would fall below zero.
const std::pair<const char*, Harm> kHarms[] = {
    {"emptied", [](std::string) { return std::string(); }},
    {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"noise", [](std::string bytes) { return std::ranges::generate(bytes, std::minstd_rand()), bytes; }},
    {"one bit", [](std::string bytes) { return bytes[bytes.size() * 2 / 3 - 10] ^= 1, bytes; }},
};

TEST(SaveStore, LosingAnyOneFileLosesNothing) {
  for (const bool crashed : {false, true}) {
    const test::TempFolder original;
    SaveTwoLevels(original.Path(), crashed);
    const auto snapshot = Snapshot(original.Path());
    // A store that was closed leaves the two databases, a killed one their two logs as well.
    ASSERT_EQ(snapshot.size(), crashed ? 4u : 2u);
    for (const auto& [victim, whole] : snapshot) {
      for (const auto& [harmName, harm] : kHarms) {
        SCOPED_TRACE(fmt::format("{} {}, crashed: {}", victim, harmName, crashed));
        const test::TempFolder folder;
        const test::CapturedLog log;
        for (const auto& [name, bytes] : snapshot) folder.Write(name, name == victim ? harm(bytes) : bytes);
        // The store is a temporary and closes at the end of this statement, so the files are at
        // rest before they are looked at.
        EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
        // After a crash the victim may be a log, and a shortened log is not reported as damage, so
        // messages are checked for closed files only.
        if (!crashed) {
          EXPECT_THAT(log.Text(), HasSubstr(victim + " is damaged"));
          EXPECT_EQ(Snapshot(folder.Path()).at("damaged/" + victim + ".1"), harm(whole));
        }
        // The harmed copy has been mended, so now the other can go.
        fs::remove(folder.Path() / (victim.starts_with("saves.db") ? "saves.backup.db" : "saves.db"));
        // Only the side that was harmed is left to answer now. A harmed saves.db-wal counts with
        // saves.db, so in that case the backup was removed.
        EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
      }
    }
  }
}

// With both logs emptied the second level can come only from the databases, so one of them must
// already hold it when the writer dies.
TEST(SaveStore, LosingBothLogsOfAKilledWriterLosesNothing) {
  const test::TempFolder original;
  SaveTwoLevels(original.Path(), true);
  const auto snapshot = Snapshot(original.Path());
  for (const auto& [harmName, harm] : kHarms) {
    SCOPED_TRACE(harmName);
    const test::TempFolder folder;
    const test::CapturedLog log;
    for (const auto& [name, bytes] : snapshot)
      folder.Write(name, name.ends_with("-wal") ? harm(bytes) : bytes);
    EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
    // A log cut short ends in an uncommitted tail, as a kill leaves it; a bit may fall either way.
    if (harmName == std::string_view("noise")) {
      for (const std::string logName : {"saves.db-wal", "saves.backup.db-wal"}) {
        EXPECT_THAT(log.Text(), HasSubstr(logName + " cannot be used"));
        // Each log is kept byte for byte as it was found, not as the store left it after opening.
        EXPECT_EQ(Snapshot(folder.Path()).at("damaged/" + logName + ".1"), harm(snapshot.at(logName)));
      }
    } else if (harmName != std::string_view("one bit")) {
      EXPECT_EQ(log.Text(), "");
      EXPECT_FALSE(fs::exists(folder.Path() / "damaged"));
    }
  }
}

TEST(SaveStore, ALogsUncommittedTailIsNoDamageButACommitBeyondABreakIs) {
  const test::TempFolder original;
  SaveTwoLevels(original.Path(), true);
  const auto snapshot = Snapshot(original.Path());
  const std::string& log = snapshot.at("saves.db-wal");
  // A frame is a 24-byte header and one page. Bytes 10 and 11 of the log's header hold the low
  // half of the page size, high byte first: 0x10 and 0x00 make 4096, so a frame is 4120 bytes.
  const std::size_t frameSize = 24 + (std::uint8_t(log[10]) << 8 | std::uint8_t(log[11]));
  // Adds the header of the last frame and 500 bytes of its page, as if a further write had stopped
  // midway.
  const std::string torn = log + log.substr(log.size() - frameSize, 24 + 500);
  // Inverts byte 100 of the first frame's page, which follows the log's 32-byte header and the
  // frame's own 24. Checksums run on from frame to frame, so the commits behind it cannot be
  // verified either.
  const std::string broken = std::string(log).replace(32 + 24 + 100, 1, 1, ~log[32 + 24 + 100]);
  for (const bool isTorn : {true, false}) {
    SCOPED_TRACE(isTorn ? "a torn tail" : "a broken commit");
    const test::TempFolder folder;
    const test::CapturedLog said;
    for (const auto& [name, bytes] : snapshot) {
      // Without the backup, only the log holds the second level.
      if (!isTorn || !name.starts_with("saves.backup")) folder.Write(name, bytes);
    }
    folder.Write("saves.db-wal", isTorn ? torn : broken);
    // The torn log has to supply the second level itself. With the broken one the backup is there
    // and supplies it.
    EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
    if (isTorn) {
      EXPECT_EQ(said.Text(), "");
      EXPECT_FALSE(fs::exists(folder.Path() / "damaged"));
    } else {
      EXPECT_THAT(said.Text(), HasSubstr("saves.db-wal cannot be used"));
      EXPECT_EQ(Snapshot(folder.Path()).at("damaged/saves.db-wal.1"), broken);
    }
  }
}

/// The bytes of a table file's log after each commit, each commit a new row of the given size.
std::vector<std::string> LogsAfterCommits(const fs::path& path, TableFile::Durability durability,
                                          const std::vector<std::size_t>& sizes) {
  // The file stays open for all the commits, because closing it would clear the log that is read
  // after each one.
  TableFile file(path, durability);
  std::vector<std::string> logs;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    file.Commit({{"row " + std::to_string(i), {1, std::string(sizes[i], 'x')}}});
    std::ifstream log(path.string() + "-wal", std::ios::binary);
    logs.emplace_back(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
  }
  return logs;
}

TEST(WriteAheadLog, OnlyCommitsThatWouldBeLostMakeItDamaged) {
  const test::TempFolder folder;
  // Three commits in one round of the log.
  const auto logs =
      LogsAfterCommits(folder.Path() / "whole.db", TableFile::Durability::Whole, {100, 100, 100});
  // A commit of many pages, copied into the file, and then a small one in a new round over it.
  const auto rounds = LogsAfterCommits(folder.Path() / "fast.db", TableFile::Durability::Fast, {30'000, 100});
  const std::size_t frameSize = 24 + (std::uint8_t(logs[0][10]) << 8 | std::uint8_t(logs[0][11]));
  // The log's header takes 32 bytes. With pages of 4096, a log of 12,392 bytes holds 12,360 / 4120
  // = 3 frames.
  const auto framesOf = [&](const std::string& log) { return (log.size() - 32) / frameSize; };
  const auto flipped = [](std::string bytes, std::size_t at) { return bytes[at] ^= 1, bytes; };
  // The log only grows in this round, so its size after one commit is the offset at which the next
  // begins. The cases cut and flip relative to these two offsets.
  const std::size_t two = logs[1].size(), secondCommit = logs[0].size();
  // The new round's header and first frame header stand before the page that the old round left
  // there, as if the write had stopped between the two. The checksum then fails on the first
  // frame.
  const std::string newRoundTorn = rounds[1].substr(0, 32 + 24) + rounds[0].substr(32 + 24);

  // The frames counted are those up to the last commit before the first break. A break with
  // nothing whole behind it looks like an unfinished write and is no damage. It is damage when
  // whole commits follow, since those would be lost, or when the log's own header is short or
  // wrong. An empty log has nothing to lose.
  const struct {
    const char* name;
    std::string bytes;
    std::size_t committedFrames;
    bool isDamaged;
  } kCases[] = {
      {"empty", "", 0, false},
      {"whole", logs[2], framesOf(logs[2]), false},
      {"a torn frame header", logs[2].substr(0, two + 10), framesOf(logs[1]), false},
      {"a frame header without its page", logs[2].substr(0, two + 24), framesOf(logs[1]), false},
      {"a torn page", logs[2].substr(0, two + 24 + 1000), framesOf(logs[1]), false},
      {"a bit flipped in the last commit", flipped(logs[2], logs[2].size() - 100), framesOf(logs[1]), false},
      {"a new round's frame header over the last round's page", newRoundTorn, 0, false},
      {"a short header", logs[0].substr(0, 20), 0, true},
      {"a bad header", flipped(logs[2], 20), 0, true},
      {"a break followed by whole commits", flipped(logs[2], secondCommit + 24 + 100), framesOf(logs[0]),
       true},
  };
  for (const auto& [name, bytes, committedFrames, isDamaged] : kCases) {
    SCOPED_TRACE(name);
    const LogReading reading = ReadLog(bytes);
    EXPECT_EQ(reading.committedFrames, committedFrames);
    EXPECT_EQ(reading.isDamaged, isDamaged);
  }
  // The earlier, longer round that follows the new one is no damage either.
  ASSERT_GT(framesOf(rounds[0]), framesOf(rounds[1]) / 2);
  // The new round writes over the start of the log without shortening it, so the file keeps its
  // length and old frames lie behind the new ones.
  EXPECT_EQ(rounds[1].size(), rounds[0].size());
  const LogReading newRound = ReadLog(rounds[1]);
  EXPECT_GT(newRound.committedFrames, 0u);
  // Reading has to stop where the old round's frames begin, or they would be taken for part of the
  // new commit.
  EXPECT_LT(newRound.committedFrames, framesOf(rounds[0]));
  EXPECT_FALSE(newRound.isDamaged);
}

TEST(SaveStore, WithNoGoodCopyLeftItSaysThatPlayStartsAgainFromTheBeginning) {
  for (const bool isDamaged : {true, false}) {
    SCOPED_TRACE(isDamaged ? "both damaged" : "neither readable");
    const test::TempFolder folder;
    SaveTwoLevels(folder.Path(), false);
    for (const char* name : {"saves.db", "saves.backup.db"}) {
      if (isDamaged) folder.Write(name, std::string(5000, 'x'));
      // The damaged files are opened to everyone, so that the child is stopped by their content
      // and not by their permissions. In the other round the content is good but nobody may read
      // it.
      fs::permissions(folder.Path() / name, isDamaged ? fs::perms{0666} : fs::perms::none);
    }
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_TRUE(Succeeds(InChild([&] {
      constexpr uid_t kNobody = 65534;
      // Permissions do not bind root, so a run as root first changes to an ordinary user. In a
      // child this is no loss to the tests that follow.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const test::CapturedLog log;
      EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), std::nullopt);
      const std::string said = isDamaged
                                   ? "and no good copy is left, so play starts again from the beginning.\n"
                                   : "No other copy can be read, so play starts again from the beginning.\n";
      // Each file's line says so.
      for (const char* name : {"saves.db", "saves.backup.db"}) {
        // A damaged file is reported as "<path> is", an unreadable one as "<path>:", which finds
        // the line that speaks of this file.
        const std::size_t line = log.Text().find((folder.Path() / name).string() + (isDamaged ? " is" : ":"));
        ASSERT_NE(line, std::string::npos) << log.Text();
        // Takes as many characters as the expected ending has, up to and including the line's
        // break. With the break at 200 and an ending of 70, that is 131 to 200.
        EXPECT_EQ(log.Text().substr(log.Text().find('\n', line) + 1 - said.size(), said.size()), said);
      }
    })));
  }
}

TEST(SaveStore, ARejectedRecordIsSetAsideAndTheOneBeforeTakesItsPlace) {
  const test::TempFolder folder;
  const test::CapturedLog log;
  SaveTwoLevels(folder.Path(), false);
  const auto isFirst = [](std::string_view bytes) { return bytes == "level one"; };
  // The check turns down "level two", the newest record, so the store falls back to the one before
  // it.
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword, isFirst), "level one");
  // No check is passed this time, so "level one" shows that the rejected record was really taken
  // out and not merely skipped.
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level one");
  EXPECT_THAT(log.Text(), HasSubstr("\"game\" is damaged"));
  EXPECT_EQ(Snapshot(folder.Path() / "damaged").size(), 1u);

  OpenSaveStore(folder.Path())->Save({{"game", "never loaded"}}, "another password");
  // The record that the other password cannot open is not simply overwritten: it becomes the
  // second file set aside.
  EXPECT_EQ(Snapshot(folder.Path() / "damaged").size(), 2u);
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), std::nullopt);
}

TEST(SaveStore, LeavesNoPlainTextInTheFolder) {
  const test::TempFolder folder;
  // Left as by a crash, so that the logs are searched as well as the databases.
  SaveTwoLevels(folder.Path(), true);
  for (const auto& [name, bytes] : Snapshot(folder.Path())) {
    EXPECT_EQ(bytes.find("level"), bytes.npos) << name;
    EXPECT_EQ(bytes.find(kPassword), bytes.npos) << name;
  }
}

TEST(DataFolder, ReadOnlyItStillLoadsAndRefusesToSave) {
  for (const bool crashed : {false, true}) {
    const test::TempFolder folder;
    SaveTwoLevels(folder.Path(), crashed);
    const auto before = Snapshot(folder.Path());
    // The files come before their folder, and the snapshot before both, so that it can be compared
    // with the folder afterwards.
    for (const auto& [name, bytes] : before) fs::permissions(folder.Path() / name, fs::perms{0444});
    fs::permissions(folder.Path(), fs::perms{0555});
    EXPECT_TRUE(Succeeds(InChild([&] {
      constexpr uid_t kNobody = 65534;
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const test::CapturedLog log;
      const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
      EXPECT_THAT(log.Text(), HasSubstr("progress will not be saved"));
      EXPECT_EQ(platform.saves->Load("game", kPassword), "level two");
      // Saving progress fails loudly, whereas a preference set below still holds for the running
      // game.
      EXPECT_THROW(platform.saves->Save({{"game", "level three"}}, kPassword), StorageError);
      platform.preferences->SetInt("code", 7);
      EXPECT_EQ(platform.preferences->GetInt("code"), 7);
      platform.notifications->Schedule({.id = 1});
      // The folder's own warning has been given already, so the reminders add none of their own.
      EXPECT_THAT(log.Text(), testing::Not(HasSubstr("reminders")));
    })));
    // The folder must be writable again before the temporary folder can be removed.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    // Equal snapshots mean that reading changed no file and left nothing new, even where the
    // second level had to be found beside a leftover log.
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST(DataFolder, WithOneFileReadOnlyItSaysSoOnceAndSavesInTheOther) {
  const test::TempFolder folder;
  SaveTwoLevels(folder.Path(), false);
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(folder.Path() / "saves.backup.db", fs::perms{0666});
  // Only saves.db refuses writing. The folder and the backup are open to the user that the child
  // changes to.
  fs::permissions(folder.Path() / "saves.db", fs::perms{0444});
  EXPECT_TRUE(Succeeds(InChild([&] {
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
    const test::CapturedLog log;
    const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
    for (const char* level : {"level three", "level four"})
      platform.saves->Save({{"game", level}}, kPassword);
    const std::string said = log.Text();
    EXPECT_THAT(said, HasSubstr("saves.db: attempt to write a readonly database. Saving goes on in " +
                                (folder.Path() / "saves.backup.db").string() + " alone."));
    // The first and the last place are the same, so the sentence occurs once although two saves
    // met the refusal.
    EXPECT_EQ(said.find("Saving goes on"), said.rfind("Saving goes on")) << said;
    EXPECT_EQ(said.find("will not be saved"), said.npos) << said;
  })));
  // saves.db still holds the second level, so the store has to choose the newer of two readable
  // copies.
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level four");
}

TEST(DataFolder, WhatIsNotAFileIsSetAsideWithoutWaitingOnIt) {
  const std::string kNames[] = {"saves.db", "saves.backup.db-wal", "preferences.backup.db",
                                "notifications.json"};
  for (const std::string& name : kNames) {
    for (const bool isPipe : {true, false}) {
      SCOPED_TRACE(name + (isPipe ? " as a pipe" : " as a folder"));
      const test::TempFolder folder;
      SaveTwoLevels(folder.Path(), true);
      // Closed at once, so the preferences and their backup are on disk before one file is
      // replaced.
      OpenPreferences(folder.Path())->SetInt("code", 7);
      fs::remove(folder.Path() / name);
      ASSERT_EQ(
          isPipe ? mkfifo((folder.Path() / name).c_str(), 0600) : mkdir((folder.Path() / name).c_str(), 0700),
          0);
      EXPECT_TRUE(Succeeds(InChild([&] {
        // Opening a pipe to read blocks until someone writes to it. The alarm's signal ends the
        // child, and Succeeds reports that as a failure.
        alarm(20);  // Rather than wait for ever.
        const test::CapturedLog log;
        const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
        EXPECT_THAT(log.Text(),
                    HasSubstr(name + " is not a regular file; it is kept as damaged/" + name + ".1"));
        EXPECT_EQ(platform.saves->Load("game", kPassword), "level two");
        EXPECT_EQ(platform.preferences->GetInt("code"), 7);
        platform.notifications->Schedule({.id = 1});
        platform.saves->Save({{"game", "level three"}}, kPassword);
      })));
      // Opened once more in the parent to show that the save went to disk after the odd entry had
      // been moved away.
      EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level three");
    }
  }
}

TEST(DataFolder, RemindersThatCannotBeWrittenAreSaidOnceWithTheLogOff) {
  const test::TempFolder folder;
  // Where the new plan would go first, so that the file refuses it.
  fs::create_directories(folder.Path() / "notifications.json.new");
  const test::LogSwitchedOff off;
  const test::CapturedLog log;
  const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
  // Three changes are refused in all, counting ClearAll, yet a single line is expected.
  for (const int id : {1, 2}) platform.notifications->Schedule({.id = id});
  platform.notifications->ClearAll();
  EXPECT_THAT(log.Text(), testing::StartsWith((folder.Path() / "notifications.json").string() +
                                              " cannot be written, so the reminders are not saved"));
  EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
}

TEST(DataFolder, AFullDiskLeavesTheOldDataWholeAndSavingResumes) {
  const test::TempFolder folder;
  SaveTwoLevels(folder.Path(), false);
  EXPECT_TRUE(Succeeds(InChild([&] {
    const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
    platform.files->Replace("queue", "old");
    const std::string large(200'000, 'x');
    // No file may grow past 50,000 bytes, which stands for the full disk. The hard limit is
    // lowered too and an ordinary process cannot raise it again, so this belongs in a child.
    const rlimit room{50'000, 50'000};
    // Passing the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_THROW(platform.saves->Save({{"game", "level three"}, {"large", large}}, kPassword), StorageError);
    EXPECT_THROW(platform.files->Replace("queue", large), StorageError);
    EXPECT_EQ(platform.files->Read("queue"), "old");
    // The same open store must still take a save that fits, so the failed one may leave nothing
    // half done behind it.
    platform.saves->Save({{"small", "fits"}}, kPassword);
  })));
  // The third level was small enough, but it shared a call with the large record, so the two fail
  // together.
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("game", kPassword), "level two");
  EXPECT_EQ(OpenSaveStore(folder.Path())->Load("small", kPassword), "fits");
}

TEST(DataFolder, TakesOneGameAtATime) {
  const test::TempFolder folder;
  // The folder does not exist yet, and '?' and '%' have a meaning in URIs, so the path must reach
  // the database literally.
  const HeadlessOptions options{.dataDir = folder.Path() / "not yet/there?%"};
  Platform first = MakeHeadlessPlatform(options);
  first.saves->Save({{"game", "level one"}}, kPassword);
  EXPECT_THAT([&] { MakeHeadlessPlatform(options); },
              testing::ThrowsMessage<StorageError>(HasSubstr("Another copy of the game")));
  // Letting go of the first platform frees the folder, even within one process.
  first = {};
  EXPECT_EQ(MakeHeadlessPlatform(options).saves->Load("game", kPassword), "level one");
}

TEST(Preferences, KeepTheirValuesAndTypesAcrossLaunches) {
  const test::TempFolder folder;
  auto preferences = OpenPreferences(folder.Path());
  preferences->SetString("empty", "");
  preferences->SetInt("code", -7);
  preferences->SetFloat("volume", 0.1f);
  preferences->SetBool("gone", true);
  preferences->Remove("gone");
  // Closed before opening again, so that the values below come from the disk.
  preferences.reset();

  preferences = OpenPreferences(folder.Path());
  // An empty string is a stored value, so the fallback is not used.
  EXPECT_EQ(preferences->GetString("empty", "fallback"), "");
  EXPECT_EQ(preferences->GetInt("code"), -7);
  // Reading a value as another type gives the fallback and converts nothing: the whole number -7
  // is neither a string nor a float.
  EXPECT_EQ(preferences->GetString("code", "fallback"), "fallback");
  EXPECT_EQ(preferences->GetFloat("code", 2.5f), 2.5f);
  EXPECT_EQ(preferences->GetFloat("volume"), 0.1f);
  EXPECT_EQ(preferences->GetInt("volume", 3), 3);
  EXPECT_FALSE(preferences->Has("gone"));
}

TEST(Files, StayInsideTheFolderAndNeverOverwriteWhatWasSetAside) {
  const test::TempFolder folder;
  const auto files = OpenFiles(folder.Path() / "data");
  // No name at all, a step upwards, a climb out by way of a subfolder, and an absolute path.
  for (const char* name : {"", "../out", "a/../../out", "/tmp/out"}) {
    EXPECT_THROW(files->Replace(name, "x"), StorageError) << name;
  }
  for (const char* bytes : {"first", "second"}) {
    files->Append("logs/queue", bytes);
    files->SetAside("logs/queue");
  }
  // Taken one level above "data", so that a file written beside it would show up here as well.
  EXPECT_THAT(Snapshot(folder.Path()),
              testing::ElementsAre(testing::Pair("data/damaged/logs/queue.1", "first"),
                                   testing::Pair("data/damaged/logs/queue.2", "second")));
}

TEST(Files, KeepDamagedWithinItsBoundOldestOutFirstAndSaySoOnce) {
  const test::TempFolder folder;
  constexpr std::uint64_t kBound = 1 << 20;
  const auto files = OpenFiles(folder.Path(), kBound);
  const test::CapturedLog log;
  // Each file has 314,572 bytes. Three make 943,716 and fit within 1,048,576; the fourth would
  // bring 1,258,288, so the oldest, saves.db-wal.1, goes. The others keep their numbers.
  for (const char* name : {"saves.db-wal", "saves.db-wal", "logs/queue", "saves.db-wal"}) {
    files->Append(name, std::string(kBound * 3 / 10, 'x'));
    files->SetAside(name);
  }
  EXPECT_EQ(log.Text(), fmt::format("{} holds at most 1 MB, so the file set aside first is removed.\n",
                                    (folder.Path() / "damaged").string()));
  const auto names = [&] {
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : Snapshot(folder.Path())) kept.push_back(name);
    return kept;
  };
  EXPECT_THAT(names(), testing::ElementsAre("damaged/logs/queue.1", "damaged/saves.db-wal.2",
                                            "damaged/saves.db-wal.3"));
  // One on its own above the bound stays, and all that came before it go.
  files->Append("large", std::string(kBound * 3 / 2, 'x'));
  // At one and a half times the bound it would not fit even in an empty folder. The newest file is
  // kept all the same, as it may be the only copy.
  files->SetAside("large");
  EXPECT_THAT(log.Text(), HasSubstr("so the 3 files set aside first are removed."));
  EXPECT_THAT(names(), testing::ElementsAre("damaged/large.1"));
}

}  // namespace
}  // namespace edgewise::platform
