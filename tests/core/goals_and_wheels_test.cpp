/*
 * Runs goals and prize wheels through their rules by writing small settings files and asking the
 * records what they made of them. The goal tests restart the engine between steps, so that saved
 * progress meets changed settings. The wheel tests check the slot choice as a plain function and
 * the refusal of bad settings on load.
 */
#include <gmock/gmock.h>

#include "core/achievements/achievement_handler.h"
#include "core/achievements/user_achievement.h"
#include "core/economy/user_currency.h"
#include "core/wheel/spin_setting.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

class Goals : public test::EngineTest {
 protected:
  void Configure(const std::string& groups) {
    content.Write("settings/AchievementSetting.json", R"({"groups": [)" + groups + "]}");
    // The restart follows the write so that the settings are read anew, while saved progress
    // carries over.
    Restart();
  }
  static UserAchievement& Record() { return *UserAchievement::Ins(); }
};

TEST_F(Goals, ProgressKeepsThePeakAndAnotherGroupsGoalOpensWithTheNextLoad) {
  Configure(R"({"id": 1, "achievements": [{"id": 1, "require": {"requireId": 1, "require": 1000}}]},
               {"id": 2, "achievements": [{"id": 2, "unlockById": 1}]})");
  AchievementHandler::Ins();
  Currency& cash = UserCurrency::Ins()->Cash();
  cash.AddValue(999, true);
  Record().DoClaim(1);
  Record().DoAchieve(GameAction::LeftClick, 1);
  EXPECT_FALSE(Record().FindById(1)->Claimed() || Record().dirty);

  cash.AddValue(1, true);
  // The balance peaks at 1000 and is back at 0 before the claim, which still succeeds; the 1 left
  // afterwards is the prize.
  cash.AddValue(-1000, true);
  Record().DoClaim(1);
  EXPECT_EQ(cash.Value(), 1);
  EXPECT_FALSE(Record().FindById(2)->Active());
  Restart();
  EXPECT_TRUE(Record().FindById(2)->Active());
}

TEST_F(Goals, AGoalThatIsNoLongerConfiguredIsIgnoredAndKept) {
  const std::string goal = R"({"id": 1, "require": {"type": "Action", "action": "LeftClick", "require": 9}})";
  Configure(R"({"id": 1, "achievements": [)" + goal + "]}");
  Record().DoAchieve(GameAction::LeftClick, 4);

  Configure(R"({"id": 1, "achievements": [{"id": 2, "unlockById": 1}]})");
  EXPECT_FALSE(Record().FindById(1));
  // Goal 2 waits on goal 1, which stood at 4 of 9, yet it is active once goal 1 is no longer
  // configured.
  EXPECT_THAT(Record().FindAllActive(), testing::ElementsAre(Record().FindById(2)));

  Configure(R"({"id": 7, "achievements": [)" + goal + "]}");
  EXPECT_EQ(Record().FindActiveByGroup(7).at(0)->Progress(), 4);
}

TEST(WheelPick, CountsFromTheLightestSlotUp) {
  // By rising weight the slots cover 0 to 10 (slot 1), 10 to 40 (slot 2) and 40 to 100 (slot 0),
  // upper ends excluded. A roll of 100 lies past them all and gets the lightest slot.
  const struct {
    std::vector<int> ratios;
    float roll;
    std::size_t slot;
  } cases[] = {{{60, 10, 30}, 0, 1},     {{60, 10, 30}, 9.9f, 1}, {{60, 10, 30}, 10, 2},
               {{60, 10, 30}, 39.9f, 2}, {{60, 10, 30}, 40, 0},   {{60, 10, 30}, 99.9f, 0},
               {{60, 10, 30}, 100, 1},   {{5, 0}, 0, 0},          {{0, 0}, 0, 0}};
  for (const auto& [ratios, roll, slot] : cases) EXPECT_EQ(PickSpinSlot(ratios, roll), slot) << roll;
}

using WheelSettings = test::EngineTest;

TEST_F(WheelSettings, WheelsThatCannotWorkAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"watchAd": true, "spinItems": [{}]})", "freeSpinTimer"},
      {R"({"watchAd": true, "freeSpinTimer": 999, "spinItems": [{}]})", "freeSpinTimer"},
      {R"({"spinItems": [{"reward": {"amount": 0}}]})", "a prize"},
      {R"({"spinItems": [{"ratio": -1}]})", "ratio"}};
  for (const auto& [wheel, complaint] : cases) {
    // There is no restart between cases, so a refused load must leave no instance behind or the
    // next case would not throw.
    content.Write("settings/SpinSetting.json", R"({"spins": [)" + wheel + "]}");
    EXPECT_THAT([] { SpinSetting::Ins(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace edgewise
