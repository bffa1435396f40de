/*
 * Runs the playtest program as a child process and judges it from outside, by its exit status, the
 * JSON lines on its standard output and the log on its standard error. The runs start on an empty
 * temporary folder, except that the two touch scripts share one. A whole script is sent before any
 * answer is read, so the tests match answers to commands by position, the first command's at index
 * 0.
 */
#include "playtest.h"

namespace edgewise::test {
namespace {

using testing::HasSubstr;

// A wrong status does not stop it, but at(0) throws when there was no answer, which fails the test
// too.
json HashOf(const std::string& options) {
  const auto outcome = Play(TempFolder(), options);
  EXPECT_EQ(outcome.status, 0) << outcome.log;
  return outcome.answers.at(0).at("hash");
}

TEST(Playtest, TheSameSeedGivesTheSameRun) {
  const std::string monkey = "--bot monkey --frames 20000 --seed ";
  const json first = HashOf(monkey + "7");
  EXPECT_EQ(HashOf(monkey + "7"), first);
  // Without this, a hash that took no notice of the run would pass the line above.
  EXPECT_NE(HashOf(monkey + "8"), first);
}

TEST(Playtest, DrawingChangesNothing) {
  const std::string careful = "--bot careful --levels 1 --size 90x160";
  EXPECT_EQ(HashOf(careful + " --draw"), HashOf(careful));
  // A picture of each screen, the fruit game's too.
  const TempFolder shots;
  const std::string longer = "--bot careful --levels 5 --size 90x160";
  // The options are split at spaces, so the folder's path must hold none.
  EXPECT_EQ(HashOf(longer + " --shots " + shots.Path().string()), HashOf(longer));
  EXPECT_TRUE(exists(shots.Path() / "Result.png"));
}

TEST(Playtest, AnswersEachCommandWithTheState) {
  const json duel = Play(TempFolder(), "", "step 300\n").answers.at(0);
  EXPECT_EQ(duel["frame"], 300);
  EXPECT_EQ(duel["scene"], "BattleScene");
  EXPECT_EQ(duel["views"], json{"InGame"});
  EXPECT_EQ(duel["records"]["UserSaveData"]["currentLevel"], 1);
  for (const char* key : {"timeScale", "dialogs", "adOpen", "texts", "objects"})
    EXPECT_TRUE(duel.contains(key)) << key;
  std::string place;
  for (const json& button : duel["buttons"]) {
    if (button["path"].get<std::string>().find("Setting") != std::string::npos)
      place = button["x"].dump() + " " + button["y"].dump();
  }

  const TempFolder folder;
  const std::string shot = folder.Path() / "shot.png";
  for (const std::string& touch : {"tap " + place, "press " + place + "\nmove " + place + "\nrelease"}) {
    const auto outcome = Play(folder, "",
                              "step 300\n" + touch + "\nshot " + shot +
                                  "\npause\nresume\nclock -60\nads none\nkey a\nstate\nquit\nstate\n");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    // A tap script has ten answers, from "step" to "quit"; the "state" after "quit" gets none. The
    // press script holds two more line breaks and so expects twelve.
    ASSERT_EQ(outcome.answers.size(), 10u + std::ranges::count(touch, '\n'));
    for (const json& answer : outcome.answers) EXPECT_FALSE(answer.contains("error")) << answer;
    // The last answer belongs to "quit", the one before it to "state".
    EXPECT_EQ(outcome.answers.rbegin()[1]["dialogs"], json{"Setting"});
  }
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(Playtest, ABadCommandIsRefusedAndChangesNothing) {
  const std::vector<std::string> kBad{"",           "dance",     "step",       "step -1", "step 1 2",
                                      "step many",  "tap 1",     "tap nan 1",  "ads all", "clock 1e300",
                                      "\xff\xfe{\"", "shot /dev/null/x.png", "step 99999999999"};
  std::string commands = "step 5\n";
  for (const std::string& command : kBad) commands += command + '\n';
  const auto outcome = Play(TempFolder(), "", commands + "state\n");
  EXPECT_EQ(outcome.status, 0) << outcome.log;
  // The 13 bad commands, the empty line among them, are answered one by one, between the answers
  // to "step 5" and "state".
  ASSERT_EQ(outcome.answers.size(), kBad.size() + 2);
  for (std::size_t i = 0; i < kBad.size(); ++i) EXPECT_TRUE(outcome.answers[i + 1].contains("error")) << kBad[i];
  EXPECT_EQ(outcome.answers.back(), outcome.answers.front());
}

TEST(Playtest, AStuckRunFails) {
  const auto outcome = Play(TempFolder(), "--scene CircleBattle --bot careless --levels 1");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.answers.at(0)["stuck"], true);
  EXPECT_THAT(outcome.log, HasSubstr("stuck at"));
}

}  // namespace
}  // namespace edgewise::test
