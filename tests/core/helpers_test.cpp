/*
 * Pins down the exact results of small helpers for numbers, lists, texts, vectors, random draws,
 * pictures and scene objects. Many of the tests are tables of input and expected output, so a new
 * edge case is often just a new row. The tests on HelpersTest run with an engine, and where a
 * change takes effect at the end of a frame they step it before looking.
 */
#include <cctype>

#include <gmock/gmock.h>

#include "core/developer/fake_name.h"
#include "core/helpers/geometry_ext.h"
#include "core/helpers/helper.h"
#include "core/helpers/list_ext.h"
#include "core/helpers/number_ext.h"
#include "core/helpers/object_extension.h"
#include "core/helpers/string_ext.h"
#include "core/helpers/texture_ext.h"
#include "core/helpers/tween_path_ext.h"
#include "core/helpers/ui_rect_ext.h"
#include "core/motion/turners.h"
#include "core/settings/level_configs.h"
#include "engine/scene/scene.h"
#include "platform/storage_error.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using HelpersTest = test::EngineTest;
using testing::ElementsAre;

TEST(NumberExt, ShortensAsWorkedOut) {
  // The digit count limits the whole digits shown: groups of three are dropped until the number
  // fits, so 123456789 with 8 becomes 123,456K. Decimals are cut, not rounded, so 12345 gives
  // 12.34K. Values below 1000 show no decimals, while 1500 with 4 digits fits unshortened and
  // still shows two. A limit of 2 gives the plain number without a separator. After the capital
  // units come small letters, b being 10^18.
  const struct {
    std::int64_t value;
    int digit, precision;
    const char *separator, *text;
  } cases[] = {{999, 3, 2, ",", "999"},
               {1000, 3, 2, ",", "1.00K"},
               {1999, 3, 2, ",", "1.99K"},
               {12345, 3, 2, ",", "12.34K"},
               {123456, 3, 2, ",", "123.45K"},
               {1234567, 3, 2, ",", "1.23M"},
               {12345678, 8, 0, ",", "12,345,678"},
               {123456789, 8, 0, ",", "123,456K"},
               {123456789, 8, 0, "", "123456K"},
               {1500, 4, 2, ",", "1,500.00"},
               {1234, 5, 0, ",", "1,234"},
               {999999, 5, 0, ",", "999K"},
               {123456, 2, 2, ",", "123456"},
               {INT64_MAX, 3, 2, ",", "9.22b"},
               {-123, 3, 2, ",", "-123"},
               {-123456, 8, 0, ",", "-123,456"}};
  for (const auto& row : cases)
    EXPECT_EQ(NumberExt::ToShortString(row.value, row.digit, row.precision, row.separator), row.text);
  EXPECT_EQ(NumberExt::ToShortString(1999, 3, ","), "1K") << "the whole-number form has no decimals";
  // The floating-point form rounds where the whole-number form cuts: 999.6 becomes 1000 and so
  // crosses into K, and 2.5 becomes 3.
  EXPECT_EQ(NumberExt::ToShortString(999.6, 3, 2, ","), "1K");
  EXPECT_EQ(NumberExt::ToShortString(2.5, 3, 0, ","), "3");
  EXPECT_THROW(NumberExt::ToShortString(1e94, 3, 0, ","), std::out_of_range);
}

TEST_F(HelpersTest, Lists) {
  std::vector list{1, 2, 1};
  EXPECT_EQ(ListExt::Pop(list), 1);
  EXPECT_THAT(list, ElementsAre(2, 1)) << "the first of equal elements goes";
  for (int draw = 0; draw < 8; ++draw) {
    std::vector twice{5, 7, 5};
    // Removal goes by value, not by the position drawn: whichever 5 is picked, the first one
    // leaves, so 7, 5 remains.
    const int taken = ListExt::PopRandom(twice);
    EXPECT_THAT(twice, taken == 5 ? ElementsAre(7, 5) : ElementsAre(5, 5));
  }
  // The second argument is a value to avoid. When avoiding it would leave nothing, as with two 4s,
  // it is returned all the same.
  EXPECT_EQ(ListExt::Random(list, 1), 2);
  EXPECT_EQ(ListExt::Random(std::vector{4, 4}, 4), 4);
  list.clear();
  EXPECT_THAT([&] { ListExt::Shift(list); }, testing::ThrowsMessage<std::out_of_range>("List is empty!"));

  list = {1, 2, 3, 4};
  // The arguments are a start index and a count. With wrapping, the count is capped at the list's
  // size, so no element comes twice; without it, the result ends with the list.
  EXPECT_THAT(ListExt::SubList(list, 2, 3, true), ElementsAre(3, 4, 1));
  EXPECT_THAT(ListExt::SubList(list, 1, 10, true), ElementsAre(2, 3, 4, 1));
  EXPECT_THAT(ListExt::SubList(list, 2, 10), ElementsAre(3, 4));
  // After the last element comes a default 0, or the first element when looping. A value that is
  // not in the list, such as 9, is also followed by the first element.
  EXPECT_THAT((std::vector{ListExt::Next(list, 4, false), ListExt::Next(list, 4, true),
                           ListExt::Next(list, 9, false)}),
              ElementsAre(0, 1, 1));

  const std::vector<std::pair<int, char>> scores{{3, 'a'}, {7, 'b'}, {7, 'c'}};
  // The last argument is a floor that a score must beat. The first of equal scores wins, and when
  // none beats the floor the result is a default pair.
  EXPECT_EQ(ListExt::Max(scores, &std::pair<int, char>::first, 0).second, 'b');
  EXPECT_EQ(ListExt::Max(scores, &std::pair<int, char>::first, 10).second, '\0');
}

TEST_F(HelpersTest, TextsAndRanges) {
  // Hours appear from 3600 seconds on, and whole days are dropped: 90061 seconds are 25:01:01 and
  // show as 01:01:01. Negative times show as zero.
  for (const auto& [seconds, text] :
       {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {90061, "01:01:01"}, {-4, "00:00"}}) {
    EXPECT_EQ(Helper::ToHourFormat(seconds), text);
  }
  EXPECT_THAT(Helper::GenerateSHA256(""), testing::StartsWith("E3B0C44298FC1C14"));
  // A hyphen starts a new word but an apostrophe does not, and capitals inside a word are lowered.
  EXPECT_EQ(StringExt::ToTitleCase("the hERO's re-match"), "The Hero's Re-Match");
  // The result is the length of the overlap: 0 to 10 and 5 to 20 share 5 units, and ranges that do
  // not meet give 0.
  EXPECT_EQ(Range::By(0, 10).IntersectValue({5, 20}), 5);
  EXPECT_EQ(Range::By(0, 10).IntersectValue({11, 12}), 0);
  // The set drops repeats, so this is the number of different names.
  EXPECT_EQ(std::set(FakeName::nameList().begin(), FakeName::nameList().end()).size(), 1138u);
}

TEST_F(HelpersTest, SmallTextAndVectorHelpers) {
  EXPECT_EQ(StringExt::RemoveSpace("a b  c\td\n"), "abc\td\n") << "only blanks go";
  EXPECT_EQ(Vector4Ext::ToXYZ({1, 2, 3, 4}), Vec3(1, 2, 3));
  EXPECT_EQ(Vector2Ext::SqrDistance({1, 1}, {4, 5}), 25);
  EXPECT_EQ(Vector2Ext::Distance({1, 1}, {4, 5}), 5);
  // The side on which the target lies decides the angle, not its height: (3, 7) gives a full 90,
  // not the 23 degrees between that line and the vertical.
  for (const auto& [to, angle] : {std::pair{Vec2(3, 7), 90.f}, {Vec2(-2, -1), -90.f}, {Vec2(0, 4), 0.f}})
    EXPECT_NEAR(Vector2Ext::AngleY({0, 0}, to), angle, 1e-4f) << to.x << ", " << to.y;

  // The object's up axis turns from `end` toward `start`, wherever the two lie.
  const struct {
    Vec3 start, end;
  } turns[] = {
      {{5, 0, 0}, {0, 0, 0}}, {{0, -2, 0}, {0, 0, 0}}, {{1, 1, 0}, {3, 3, 0}}, {{0, 4, 0}, {0, 1, 0}}};
  for (const auto& [start, end] : turns) {
    const Vec3 up = Helper::Rotate2D(start, end) * kUp;
    EXPECT_LT(glm::distance(up, glm::normalize(start - end)), 1e-5f) << start.x << ", " << start.y;
  }
}

TEST_F(HelpersTest, TheXorshiftGeneratorSeedsItselfOnceAndShiftsWithItsSign) {
  XorShift& generator = Helper::Generator();
  EXPECT_FALSE(generator.hasSetRandSeed);
  Helper::GetARandomNumber();
  // After one draw the words have moved down by one: each then holds a seed drawn below its bound.
  EXPECT_TRUE(generator.hasSetRandSeed);
  // The fourth word is left out because it now holds the number just drawn, which has no such
  // bound.
  EXPECT_LT(generator.Randx, 213214454);
  EXPECT_LT(generator.Randy, 131313212);
  EXPECT_LT(generator.Randz, 65014874);

  // Worked for 1, 2, 3, 4: 1 ^ (1 << 11) is 2049, and 2049 ^ (2049 >> 8) ^ 4 is 2061. The words
  // then move down, so the next draw starts from 2 and gives 4098 ^ 16 ^ 2061, which is 6175.
  const struct {
    XorShift state;
    std::vector<int> draws;
  } cases[] = {
      {{1, 2, 3, 4, true}, {2061, 6175}},
      // The right shifts keep the sign: a shift that filled with zeros would give 0x80800000 here.
      {{INT_MIN, 0, 0, 0, true}, {0x7f800000}},
  };
  for (const auto& [state, draws] : cases) {
    generator = state;
    for (const int draw : draws) EXPECT_EQ(Helper::GetARandomNumber(), draw);
  }
}

// One draw gives the high digits and another the eight low ones, so most values reach the letter units.
TEST_F(HelpersTest, ARandomValueForTheFormatterHasManyDigits) {
  int withLetterUnit = 0;
  for (int draw = 0; draw < 50; ++draw) {
    const double value = NumberExt::RandomValue();
    EXPECT_EQ(value, std::floor(value));
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 2147483647.0 * 1e8);
    // The units up to 10^12 are capitals, so a small last letter marks a value of at least 10^15.
    // With values reaching about 2 * 10^17, few fall below that, and the limit of 45 in 50 leaves
    // room for chance.
    withLetterUnit += std::islower(NumberExt::ToShortString(value, 3, 0, ",").back()) != 0;
  }
  EXPECT_GE(withLetterUnit, 45) << "nearly every value is 10^15 or more";
}

TEST_F(HelpersTest, ARectangleCountsTheCornersThatACameraSees) {
  Camera& camera = Scene::Create().Add<Camera>();
  camera.Object().SetPosition({0, 0, -10});
  UiRect& rect = UiRect::Of(Scene::Create());
  rect.SetSizeDelta({2, 2});
  const Vec2 screen = ScreenSize();
  // The camera stands 10 units in front of the rectangle's plane, so a depth of 10 puts a screen
  // point on that plane. Centred on the middle of the right edge the rectangle loses its two outer
  // corners, and centred on a screen corner it keeps one.
  const struct {
    Vec3 centre;
    int corners;
  } cases[] = {{{0, 0, 0}, 4},
               {camera.ScreenToWorldPoint({screen.x, screen.y / 2, 10}), 2},
               {camera.ScreenToWorldPoint({screen.x, screen.y, 10}), 1},
               {{1000, 0, 0}, 0}};
  for (const auto& [centre, corners] : cases) {
    rect.Object().SetPosition(centre);
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(rect, camera), corners) << centre.x;
    EXPECT_EQ(RendererExtensions::IsFullyVisibleFrom(rect, camera), corners == 4);
    EXPECT_EQ(RendererExtensions::IsVisibleFrom(rect, camera), corners > 0);
  }
}

TEST_F(HelpersTest, ALevelPastTheTableComesRoundAgain) {
  BaseLevelConfigs<BaseLevelConfig<BaseStageConfig>, BaseStageConfig> table;
  for (int level = 1; level <= 10; ++level) table.levels.emplace_back().level = level;
  // Later rounds skip level 1 and repeat the nine levels 2 to 10, so 11 and 20 both land on 2 and
  // 19 lands on 10.
  for (const auto& [asked, found] : {std::pair{10, 10}, {11, 2}, {19, 10}, {20, 2}})
    EXPECT_EQ(table.FindLevel(asked)->level, found);
}

TEST_F(HelpersTest, PicturesGoToTheDataFolderAndNowhereElse) {
  const Asset<Texture> red = Texture::FromPixels(Pixels({3, 2}, kRed));
  // The path is taken from the data folder in spite of its leading slash, and climbing out of that
  // folder with two dots is refused.
  Texture2DExt::WriteToFile(*red, "/shots/red.png");
  EXPECT_EQ(Texture2DExt::ReadFromFile("/shots/red.png")->ReadPixels().rgba, red->ReadPixels().rgba);
  EXPECT_THROW(Texture2DExt::ReadFromFile("/missing.png"), platform::StorageError);
  EXPECT_THROW(Texture2DExt::WriteToFile(*red, "/../red.png"), platform::StorageError);
}

TEST_F(HelpersTest, ACopyKeepsTheChannelsOfItsFormat) {
  const Asset<Texture> glass = Texture::FromPixels(Pixels({2, 1}, Color::FromBytes(51, 102, 153, 128)));
  // Gives the four bytes of the first pixel. A channel that the format does not hold comes back as
  // 255, so RGB24 turns opaque and Alpha8 turns white.
  const auto first = [&](Texture2DExt::TextureFormat format) {
    const auto rgba = Texture2DExt::ToTexture(*glass, format, Texture2DExt::TextureCreationFlags::MipChain)
                          ->ReadPixels()
                          .rgba;
    return std::vector(rgba.begin(), rgba.begin() + 4);
  };
  EXPECT_THAT(first(Texture2DExt::TextureFormat::RGBA32), ElementsAre(51, 102, 153, 128));
  EXPECT_THAT(first(Texture2DExt::TextureFormat::RGB24), ElementsAre(51, 102, 153, 255));
  EXPECT_THAT(first(Texture2DExt::TextureFormat::Alpha8), ElementsAre(255, 255, 255, 128));
  EXPECT_EQ(Texture2DExt::ToTexture(*glass)->ReadPixels().rgba, glass->ReadPixels().rgba);
}

TEST_F(HelpersTest, RemovalsTakeEveryChildAndSpareTheInterfaceRectangle) {
  SceneObject& parent = Scene::Create();
  const auto addChildren = [&] {
    for (int i = 0; i < 2; ++i) Scene::Create().SetParent(parent);
  };
  addChildren();
  ObjectExtension::RemoveAllChildren(UiRect::Of(parent));
  Step();
  EXPECT_TRUE(parent.Children().empty());
  addChildren();
  ObjectExtension::RemoveAllChildren(parent, true);
  EXPECT_EQ(parent.Children().size(), 2u) << "not before the frame's end";
  Step();
  EXPECT_TRUE(parent.Children().empty());

  parent.Add<Spinner>();
  // The rectangle was added to the parent by UiRect::Of above and has to outlive this call, while
  // the spinner goes.
  ObjectExtension::RemoveAllComponents(parent);
  Step();
  EXPECT_FALSE(parent.Get<Spinner>());
  EXPECT_TRUE(parent.Get<UiRect>());
}

TEST_F(HelpersTest, AJumpPeaksHalfwayAndAPinMovesPivotAndAnchors) {
  SceneObject& object = Scene::Create();
  // With linear easing, 30 of the 60 frames in a second are half the jump: half of the 4 units
  // along x, at the full height of 2.
  TweenPathExt::Jump3D(object, {4, 0, 0}, 2, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_LT(glm::distance(object.Position(), {2, 2, 0}), 0.01f);

  UiRect& rect = UiRect::Of(Scene::Create());
  UIRectExt::TopRight(rect, {30, 20});
  // The bounds show the size of 30 by 20 hanging left and down from the origin, so the top right
  // corner is the fixed one.
  EXPECT_EQ(rect.Bounds(), (Rect{{-30, -20}, {0, 0}}));
}

}  // namespace
}  // namespace edgewise
