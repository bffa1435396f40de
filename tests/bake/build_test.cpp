/*
 * Runs the incremental baker on temporary folders and checks what it bakes, removes and reports.
 * Each test writes sources, bakes and then changes something, so the order of its steps matters: a
 * later bake is judged against what the earlier ones left in the output folder.
 */
#include "bake/build.h"

#include <gmock/gmock.h>

#include "bake/files.h"
#include "support/temp_folder.h"

namespace edgewise::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BuildTest : public testing::Test {
 protected:
  // `tool` names the baker itself; another name makes earlier outputs out of date.
  BuildReport Bake(const std::string& tool = "first") { return Build(sources.Path(), out.Path(), tool); }

  test::TempFolder sources, out;
};

TEST_F(BuildTest, RedoesOnlyWhatChanged) {
  sources.Write("a.json", "1");
  // The hidden file must not show up among the outputs, and neither must kit.inc.json, which
  // counts only through the tune that uses it.
  sources.Write(".a.json.swp", "");
  sources.Write("s/kit.inc.json", R"({"beep": [{"wave": "sine", "pitch": 1}]})");
  sources.Write("s/Tune.sound.json", R"({"score": {"instruments": "kit.inc.json", "tempo": 120,
                                         "tracks": [{"instrument": "beep", "notes": "A4"}]}})");
  EXPECT_THAT(Bake().baked, ElementsAre("a.json", "s/Tune.wav"));
  EXPECT_THAT(Bake().baked, IsEmpty());

  sources.Write("a.json", "22");
  EXPECT_THAT(Bake().baked, ElementsAre("a.json"));
  EXPECT_EQ(ReadFile(out.Path() / "a.json"), "22");

  // Tune.sound.json itself is unchanged; its output is redone because the kit it refers to
  // differs.
  sources.Write("s/kit.inc.json", R"({"beep": [{"wave": "saw", "pitch": 1}]})");
  EXPECT_THAT(Bake().baked, ElementsAre("s/Tune.wav"));

  fs::remove(out.Path() / "a.json");
  EXPECT_THAT(Bake().baked, ElementsAre("a.json"));
  EXPECT_THAT(Bake("second").baked, ElementsAre("a.json", "s/Tune.wav"));

  // An unreadable manifest costs a full bake but no error.
  out.Write(".bake-manifest", "{ damaged");
  EXPECT_THAT(Bake("second").baked, ElementsAre("a.json", "s/Tune.wav"));
}

TEST_F(BuildTest, RemovesOnlyItsOwnOutputs) {
  sources.Write("old/a.txt", "a");
  // Put there by hand and not baked, so it must survive the clean-up that takes old/ away.
  out.Write("fonts/Bold.otf", "font");
  Bake();
  fs::remove(sources.Path() / "old/a.txt");
  EXPECT_THAT(Bake().removed, ElementsAre("old/a.txt"));
  EXPECT_FALSE(fs::exists(out.Path() / "old"));
  EXPECT_TRUE(fs::exists(out.Path() / "fonts/Bold.otf"));
}

TEST_F(BuildTest, AnExportedFileReplacesItsSource) {
  sources.Write("it's.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const std::string png = ReadFile(out.Path() / "it's.png");
  // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, highest byte first, so
  // these are the lowest bytes. The 40 by 20 drawing comes out 1.5 times as large.
  EXPECT_EQ(png.at(19), 60) << "width";
  EXPECT_EQ(png.at(23), 30) << "height";

  // Both files now claim it's.png, which is an error until one of them goes.
  sources.Write("it's.png", "painted");
  EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("expected one source for it's.png")));
  fs::remove(sources.Path() / "it's.svg");
  EXPECT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(ReadFile(out.Path() / "it's.png"), "painted");
}

TEST_F(BuildTest, GoesOnPastBadSourcesAndReportsThemUntilMended) {
  sources.Write("a.sound.json", R"({"layers": [{"wave": "noise"}]})");
  Bake();
  const std::string lastGood = ReadFile(out.Path() / "a.wav");

  sources.Write("a.sound.json", "{\n// comment\n]");
  sources.Write("b.svg", "<svg");
  sources.Write("c.txt", "fine");
  EXPECT_THAT(Bake().baked, ElementsAre("c.txt"));
  // Nothing changed since the last bake, yet the errors come again: a failed source does not count
  // as done.
  EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("a.sound.json: parse error at line 3"),
                                         HasSubstr("b.svg: expected a valid SVG")));
  EXPECT_EQ(ReadFile(out.Path() / "a.wav"), lastGood);
  EXPECT_FALSE(fs::exists(out.Path() / "b.png"));
}

TEST_F(BuildTest, RefusesFoldersThatWouldLoseWork) {
  EXPECT_THROW(Build(sources.Path() / "mistyped", out.Path(), ""), BakeError);
  EXPECT_THROW(Build(sources.Path(), sources.Path(), ""), BakeError);
  EXPECT_THROW(Build(sources.Path(), sources.Path() / "baked", ""), BakeError);
}

}  // namespace
}  // namespace edgewise::bake
