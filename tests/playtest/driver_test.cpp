/*
 * Checks the playtest driver from outside: that a run can be repeated, how it answers a script of
 * commands, and how it refuses bad content or options. Each test starts a process with a data
 * folder, options and perhaps a script, then reads its JSON answers, its summary or its errors.
 * The refusal tests also look for files on disk, to show that the program stopped before it wrote
 * there. The last test puts the game itself through the options that it shares with the driver.
 */
#include <gmock/gmock.h>

#include "playtest/playtest_process.h"

namespace edgewise::test {
namespace {

using testing::Contains;

// Each call plays in a new folder, so no earlier save can change the hash; only the options passed
// in differ between runs.
std::string HashOf(Options options) {
  const TempFolder data;
  options.insert(options.end(), {"--bot", "careful", "--levels", "6", "--size", "180x320"});
  return Playtest(data.Path(), options).Summary()["hash"];
}

TEST(Driver, TheSameSeedGivesTheSameRunPicturedOrNot) {
  const TempFolder shots;
  const std::string hash = HashOf({"--seed", "7"});
  EXPECT_EQ(HashOf({"--seed", "7", "--shots", shots.Path()}), hash);
  // Without this, a hash that never changed would pass the comparison above.
  EXPECT_NE(HashOf({"--seed", "8"}), hash);
  EXPECT_TRUE(exists(shots.Path() / "Result.png"));
}

TEST(Driver, AnswersEachCommandWithOneLine) {
  const TempFolder data;
  Playtest game(data.Path(), {},
                "step 400\ntap 270 500\nstep 200\ndance\nstep many\nads later\nquit\nstate\n");
  const std::vector<Json> answers = game.Answers();
  // The script has eight lines, but "quit" is the seventh and ends the run, so "state" gets no
  // answer.
  ASSERT_EQ(answers.size(), 7u) << game.Errors();
  EXPECT_EQ(game.Status(), 0);
  EXPECT_EQ(answers[0]["frame"], 400);
  EXPECT_EQ(answers[0]["scene"], "BattleScene");
  EXPECT_EQ(answers[0]["views"], Json{"InGame"});
  EXPECT_EQ(answers[0]["records"]["UserSaveData"]["currentLevel"], 1);
  EXPECT_THAT(answers[0]["texts"], Contains("TAP TO FIGHT"));
  // The tap is answer 1; its effect is looked for in answer 2, after 200 more frames.
  EXPECT_THAT(answers[2]["texts"], testing::Not(Contains("TAP TO FIGHT")));
  // Answers 3 to 5 belong to "dance", "step many" and "ads later". A bad command is answered with
  // an error and the run goes on, as the exit status of 0 shows.
  for (const int bad : {3, 4, 5}) EXPECT_TRUE(answers[bad].contains("error")) << answers[bad];
}

TEST(Driver, TheFirstFrameIsTheLaunchColourAndLookingAtItMakesNothing) {
  const TempFolder data;
  Playtest game(data.Path(), {"--draw"}, "step 1\nstep 1\n");
  const std::vector<Json> answers = game.Answers();
  ASSERT_EQ(answers.size(), 2u) << game.Errors();
  // After one step there is no scene, object or record yet, even with drawing on; the second step
  // brings the Boot scene and its Loading view.
  EXPECT_EQ(answers[0]["scene"], "");
  EXPECT_EQ(answers[0]["objects"], 0);
  EXPECT_EQ(answers[0]["records"], Json::object());
  EXPECT_EQ(answers[1]["scene"], "Boot");
  EXPECT_EQ(answers[1]["views"], Json{"Loading"});
}

// Before anything starts: the services, which start with the log on, would tell of themselves first, and
// would write their files.
TEST(Driver, BadContentStopsTheRunWithItsNameBeforeAnythingStarts) {
  const TempFolder data;
  // Each case pairs the options with a text that the error must contain: the file and the field at
  // fault, or the option itself.
  const std::pair<Options, const char*> cases[] = {
      {{"--scene", "Nowhere"}, "scenes/Nowhere.json"},
      {{"--set", "Nothing.x=1"}, "--set Nothing.x=1"},
      {{"--set", "GameConfig.initDame=much"}, "GameConfig.json: initDame"},
      {{"--set", "GlobalSetting.showLog=3"}, "GlobalSetting.json: showLog"},
      {{"--set", "GlobalSetting.cheats=true"}, "GlobalSetting.json: cheats: unknown key"},
      {{"--set", "TimerSetting.timers=3"}, "TimerSetting.json: timers"},
      {{"--set", "GameConfig.initHPUpgradePrice=19"}, "GameConfig.json: the upgrade prices"},
      // The assets that their own code reads, each in its own way.
      {{"--set", "Mixer.zzz=1"}, "Mixer.json: zzz: unknown key"},
      {{"--set", R"(Mixer.groups.0.parent="Music")"}, "Mixer.json: groups[0].parent"},
      {{"--set", "Layers.zzz=1"}, "--set Layers.zzz=1: no such field"},
      {{"--set", "ImageBorders.zzz=[1,2,3,4]"}, "ImageBorders.json: zzz: no picture"},
      {{"--set", "FakeName.3=5"}, "FakeName.json: [3]"}};
  for (const auto& [options, named] : cases) {
    // All cases share one data folder, so a single run that got as far as writing its analytics
    // would fail the check below for itself and for the cases after it.
    Playtest game(data.Path(), options, "step 60\n");
    EXPECT_EQ(game.Status(), 1);
    const std::string errors = game.Errors();
    EXPECT_THAT(errors, testing::HasSubstr(named));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_FALSE(exists(data.Path() / "analytics")) << named;
  }
}

// The game and its driver share these options; the driver's own counts are checked as well.
TEST(Driver, ABadCommandLineStopsBothProgramsBeforeTheStartWithOneSentence) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "file", locked = folder.Path() / "locked",
                              good = folder.Path() / "good";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // process is given it as a folder.
  std::ofstream(file) << "saves";
  create_directory(locked);
  // Readable and searchable but not writable, so "saves" cannot be created inside. Root is not
  // held back by these bits, so the case needs an ordinary user.
  permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The error must begin with the option and a colon, and contain the last field. A case that
  // leaves that field out gets an empty string, which any text contains.
  struct Case {
    std::filesystem::path dataDir;
    Options options;
    std::string option;
    std::string says;
  };
  // The long numbers lie past what their types hold: 18446744073709551616 is 2 to the power of 64,
  // one more than the largest unsigned 64-bit number.
  const Case cases[] = {
      {file, {}, "--data-dir"},
      {"", {}, "--data-dir"},
      {locked / "saves", {}, "--data-dir"},
      {good, {"--backend", "http://127.0.0.1:9"}, "--backend"},
      {good, {"--backend", "wss://"}, "--backend"},
      {good, {"--scene", ""}, "--scene"},
      {good, {"--seed", "-1"}, "--seed"},
      {good, {"--seed", "18446744073709551616"}, "--seed"},
      {good, {"--bot", "careful", "--frames", "-1"}, "--frames"},
      {good, {"--bot", "careful", "--levels", "-2"}, "--levels"},
      {good, {"--bot", "careful", "--levels", "many"}, "--levels"},
      {good, {"--bot", "careful", "--levels", "99999999999999999999"}, "--levels", "from 0 to 2147483647"},
      {good,
       {"--bot", "careful", "--frames", "99999999999999999999"},
       "--frames",
       "from 0 to 9223372036854775807"},
      {good, {"--bot", "careful", "--frames", "1", "--shots", file}, "--shots", "is a file, not a folder"},
      {good, {"--bot", "wizard"}, "--bot", "expected careful, careless or monkey, not wizard"}};
  for (const char* program : {"playtest", "edgewise"}) {
    for (const auto& [dataDir, options, option, says] : cases) {
      // A case for the driver alone is known by "--bot" as its first option, so a new one must
      // start with it or the game will be run with it too.
      const bool isDriversOwn = !options.empty() && options[0] == "--bot";
      // The string_view makes this compare the text; two plain character pointers would compare
      // addresses.
      if (program == std::string_view("edgewise") && isDriversOwn) continue;
      Playtest run(dataDir, options, "", program);
      EXPECT_NE(run.Status(), 0) << program << " " << option;
      const std::string errors = run.Errors();
      EXPECT_TRUE(errors.starts_with(option + ": ") && std::ranges::count(errors, '\n') == 1)
          << program << ": " << errors;
      EXPECT_THAT(errors, testing::HasSubstr(says)) << program;
    }
  }
  // Neither a refused folder nor a good one given with a bad option may have been written to.
  EXPECT_FALSE(exists(locked / "saves"));
  EXPECT_FALSE(exists(good / "saves.db"));
}

}  // namespace
}  // namespace edgewise::test
