/*
 * Checks how the game's configuration is loaded and queried: broken content is refused with a
 * message that names the entry, an opponent's damage varies within fixed bounds, and sword and
 * spider combos live in one list. The first test damages one value at a time in a copy of the
 * authored files, and the others read the content as it stands.
 */
#include "game/config/game_config.h"

#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_engine.h"

namespace edgewise {
namespace {

using GameConfigTest = test::EngineTest;

TEST_F(GameConfigTest, ABadEntryIsNamed) {
  const struct {
    // The pointer counts entries from 0 while ids start at 1, so /4 is the entry named "Level 5".
    const char *file, *pointer;
    Json value;
    const char* message;
  } cases[] = {
      {"levels", "/4/refPlayerConfig", 99, R"("Level 5" (id 5): no fighter has the id 99)"},
      {"levels", "/4/id", 4, R"("Level 5" (id 4): its id is taken)"},
      {"levels", "/2/powerBarSpeed", 0, "[2]: powerBarSpeed must be above 0"},
      {"combos", "/0/animData/1/refAnimDataID", 77, R"("Crosswind" (id 1): no attack has the id 77)"},
      {"combos", "/0/animData/0/hitDataOverride", Json::array(), R"(the step "SlashDown" needs 1 hits)"},
      {"spider_attacks", "/0/hitData", Json::array(), R"("SpiderSwipeRight" has 0 hits)"},
      {"attacks", "/0/animSound", "Kazoo", "Kazoo"},
      {"taunts", "/0", "models/fighters/spider.glb#SpiderBite", R"(lacks the clip "SpiderBite")"},
      {"fighters", "/1/subWeaponType", "SWORD_AND_SHIELD", "(id 2): no weapon has the type SWORD_AND_SHIELD"},
      {"locations", "/1/locationModel", "@fx/nowhere",
       "[1].locationModel: no template templates/fx/nowhere.json"},
      {"locations", "/1/locationModel", nullptr, "[1]: a location needs a locationModel"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.message);
    const std::string path = std::string("settings/GameConfig/") + row.file + ".json";
    Json list = ReadContentJson(path).Root().Raw();
    list[Json::json_pointer(row.pointer)] = row.value;
    content.Write(path, list.dump());
    // The configuration is loaded on the first call of Ins after a restart, so the error surfaces
    // inside the lambda below.
    Restart();
    EXPECT_THAT([] { GameConfig::Ins(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(row.message)));
    // With the damaged copy gone, the authored file is read again, so the next row starts from
    // good content and has one fault only.
    std::filesystem::remove(content.Path() / path);
    Restart();
  }
}

TEST_F(GameConfigTest, AnOpponentsDamageStraysUpToTenEitherWay) {
  const GameConfig& config = GameConfig::Ins();
  std::set<std::int64_t> drawn;
  for (int draw = 0; draw < 400; ++draw)
    drawn.insert(config.GetCompDameAtLevel(3) - config.GetDameAtLevel(3));
  // Between -10 and 10 lie 21 whole numbers, so this count and the two ends together prove that
  // each of them was drawn. With 400 draws, a value missing by chance is very unlikely if all are
  // about equally frequent.
  EXPECT_EQ(drawn.size(), 21u);
  EXPECT_EQ(*drawn.begin(), -10);
  EXPECT_EQ(*drawn.rbegin(), 10);
}

TEST_F(GameConfigTest, BothFamiliesOfCombosShareOneList) {
  const GameConfig& config = GameConfig::Ins();
  const auto swords = config.GetComboWithWeapon(WEAPON_TYPE::ZORORO);
  const auto spiders = config.GetComboWithWeapon(ActionType::SPIDER_KING);
  ASSERT_FALSE(spiders.empty());
  // The swords come first, so the first spider combo has the number of sword combos as its index.
  EXPECT_EQ(config.GetIndexCombo(*spiders.front()), std::ssize(swords));
  // A combo is found by identity and not by content: an equal copy is not in the list and gives
  // -1.
  EXPECT_EQ(config.GetIndexCombo(ComboConfig(*spiders.front())), -1);
  EXPECT_TRUE(config.GetComboWithWeapon(WEAPON_TYPE::SWORD_AND_SHIELD).empty());
}

}  // namespace
}  // namespace edgewise
