#include <fmt/format.h>
#include <gmock/gmock.h>

#include "screen_test.h"
#include "screens/result/result_view.h"
#include "screens/wheels/lucky_spin_dialog.h"

namespace edgewise::test {
namespace {

class ResultTest : public ScreenTest {
 protected:
  static ResultView& Result() { return *ViewManager::Ins()->FindView<ResultView>("Result"); }

  /// Shows a win with that many stars more, and waits for its offers. In place of the wheel, each spin claims
  /// its milestone as the wheel's first spin does, and closes.
  void WinStars(int stars) {
    Save().lastStarCollected = Save().currentStarCollected;
    Save().currentStarCollected += stars;
    ShowResult(true, 100);
    GameEvent::Ins()->onShowSpin.Assign(GameEvent::Ins(), [this] {
      ++spins;
      ++Save().lastClaimStarIndex;
      GameEvent::Ins()->onEndSpin();
    });
    ASSERT_TRUE(StepUntil([] { return FindButton("NoThanks"); }));
  }

  int spins = 0;
};

TEST_F(ResultTest, PaysOnceWhateverIsTappedAndHoweverLateAnAdvertisementAnswers) {
  Save().currentLevel = 2;  // A win that has led here is followed by no skin offer.
  SetCoins(0);
  BootToFirstTurn();
  std::vector<Action> ads;
  GameEvent::Ins()->onShowRewardAds.Assign(GameEvent::Ins(),
                                           [&](Action pay, auto&&...) { ads.push_back(pay); });
  std::vector<std::string> reports;
  GameEvent::Ins()->onResourceChanged.Add(
      GameEvent::Ins(),
      [&](const auto& flow, const auto& type, const auto& item, const auto& currency, int amount, int) {
        reports.push_back(fmt::format("{} {} {} {} {}", flow, type, item, currency, amount));
      });
  const auto payAllAds = [&] {
    for (const Action& pay : ads) pay();
  };

  ShowResult(false, 100);
  ASSERT_TRUE(TapButton("ReviveAd"));
  ASSERT_TRUE(TapButton("NoThanks"));
  EXPECT_FALSE(FindButton("ReviveAd"));
  Result().NoThank();
  Result().OnGetReward();
  payAllAds();
  EXPECT_FALSE(GameManager::Ins()->hasRevive);
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Coins(), 100);

  // Reopening keeps the doubling, and spends no second boost.
  StepSeconds(4);
  Save().cashBoostItem = 2;
  ShowResult(true, 720);
  ViewManager::Ins()->ShowWithParams("Result", {true});
  GameEvent::Ins()->onEndSpin();
  ASSERT_TRUE(TapButton("GetX5Ad"));
  ASSERT_TRUE(TapButton("GetX5Ad"));
  payAllAds();
  Result().NoThank();
  ASSERT_TRUE(StepUntil([] { return !IsShowing("Result"); }));
  EXPECT_EQ(Coins(), 7300);
  EXPECT_TRUE(ShowsText("7,300"));
  EXPECT_EQ(Save().cashBoostItem, 1);
  EXPECT_THAT(reports,
              testing::ElementsAre("Source Lose_Round NoThank Coin 100", "Source Win_Round Ads Coin 7200"));
}

// After the fourth level of each location from the sixth level on, until the player has answered.
TEST_F(ResultTest, TheRatingPromptComesWithTheResultOfEveryFourthLevel) {
  BootToFirstTurn();
  const struct {
    int level;
    bool isRated, isAsked;
  } cases[] = {{4, false, false}, {8, false, true}, {9, false, false}, {12, true, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    Save().currentLevel = row.level;
    Save().isRated = row.isRated;
    ShowResult(true, 100);
    Step();
    EXPECT_EQ(IsShowing("Rating"), row.isAsked);
    if (const Ref<Dialog> rating = DialogManager::Ins()->FindDialog<Dialog>("Rating")) rating->Hide(true);
    Step();
  }
}

TEST_F(ResultTest, CoinsSurviveAKillStraightAfterCollecting) {
  SetCoins(0);
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("NoThanks"));
  EXPECT_EQ(Coins(), 2 * GameConfig::Ins().baseGameReward) << "credited at once";
  EXPECT_EQ(Result().claim->payout->uiCurrency->valueText->GetText(), "0")
      << "the counter waits for the coins to arrive";
  KillAndRestart();
  BootToFirstTurn();
  EXPECT_EQ(Coins(), 2 * GameConfig::Ins().baseGameReward);
  EXPECT_EQ(Save().currentStarCollected, 3);
}

// Past the end of the level table too, and with a cash boost that doubles the figure under its badge.
TEST_F(ResultTest, AResultThatAKillLeavesOnScreenIsPaidAsShownAtTheNextStart) {
  struct Case {
    int level;
    int cashBoosts;
    bool isWin;
  };
  for (const auto& [level, cashBoosts, isWin] :
       {Case{46, 0, true}, {65, 0, true}, {65, 1, true}, {66, 1, false}}) {
    Save().currentLevel = level;
    Save().cashBoostItem = cashBoosts;
    // No wheel in the way.
    Save().currentStarCollected = Save().lastStarCollected = 0;
    Save().isFreeSpin = false;
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    Save().keysGacha = 0;
    Save().Save();
    BootToFirstTurn();
    (isWin ? Enemy() : Hero()).currentHP = 1;
    if (!isWin) Enemy().currentHP = Enemy().m_MaxHP * 1000;
    ASSERT_TRUE(FightToResult());
    ASSERT_TRUE(StepUntil([] { return FindButton("NoThanks"); }));
    std::string shown = Result().txtReward->GetText();
    std::erase(shown, ',');
    const std::int64_t coins = Coins(), owed = std::stoll(shown) * (cashBoosts + 1);

    KillAndRestart();
    BootInto();
    EXPECT_EQ(Coins() - coins, owed) << "level " << level;
    EXPECT_EQ(Save().cashBoostItem, 0) << "level " << level;
    EXPECT_EQ(Save().currentLevel, level + isWin);
    Restart();
  }
}

TEST_F(ResultTest, TheStarMeterSpinsAtEachMilestoneAndComesBackAfterItsWait) {
  const StarProgressConfig meter = GameConfig::Ins().starProgressConfig;
  const int total = meter.progressStepStarAmount[meter.progressStepCount - 1];
  BootToFirstTurn();
  for (int stars = 0; stars < total; stars += 3) WinStars(3);
  EXPECT_EQ(spins, meter.progressStepCount);
  ASSERT_TRUE(Save().hasSaveProgressTime);

  Clock().ShiftWallClock(meter.refeshTime - 100);
  Restart();
  BootToFirstTurn();
  WinStars(3);
  EXPECT_EQ(spins, meter.progressStepCount);
  EXPECT_TRUE(Result().progressController->txtRefeshTime->GetText().starts_with("00:01:"));
  const std::string of = "/" + std::to_string(total);
  EXPECT_TRUE(ShowsText(std::to_string(total) + of)) << "stars won during the wait";

  // As while the app sleeps: the wall clock goes on, and the game's clock does not.
  Clock().ShiftWallClock(100);
  bool hasShownBelowNone = false;
  EXPECT_TRUE(StepUntil(
      [&] {
        hasShownBelowNone |= ShowsText("-1" + of);
        return ShowsText("0" + of);
      },
      1.5));
  EXPECT_FALSE(hasShownBelowNone);
  WinStars(meter.progressStepStarAmount[0]);
  EXPECT_EQ(spins, meter.progressStepCount + 1);
}

TEST_F(ResultTest, AFullMeterWhoseLastSpinWasCutShortStartsItsWait) {
  const StarProgressConfig meter = GameConfig::Ins().starProgressConfig;
  Save().lastClaimStarIndex = meter.progressStepCount - 1;
  Save().currentStarCollected = meter.progressStepStarAmount[meter.progressStepCount - 1];
  BootToFirstTurn();
  WinStars(1);
  EXPECT_TRUE(Save().hasSaveProgressTime);
  // Saved as it starts: left to a later save, a kill would start it again at the next count-up.
  KillAndRestart();
  EXPECT_TRUE(Save().hasSaveProgressTime);
}

// Two milestones left over on a full meter: the wait starts only after the wheel of the last.
TEST_F(ResultTest, AFullMeterWaitsOnlyOnceEveryMilestoneHasItsWheel) {
  const StarProgressConfig meter = GameConfig::Ins().starProgressConfig;
  const int total = meter.progressStepStarAmount[meter.progressStepCount - 1];
  Save().lastClaimStarIndex = meter.progressStepCount - 3;
  Save().currentStarCollected = total - 1;
  BootToFirstTurn();
  WinStars(1);
  EXPECT_EQ(spins, 1);
  EXPECT_FALSE(Save().hasSaveProgressTime);
  WinStars(1);
  EXPECT_EQ(spins, 2);
  EXPECT_EQ(Save().lastClaimStarIndex, meter.progressStepCount - 1);
  EXPECT_TRUE(Save().hasSaveProgressTime);
}

// After a kill a win can find two milestones reached. The first opens the wheel; a shield from it brings the
// screen back under the wheel, which must not claim the second: no wheel would open for it.
TEST_F(ResultTest, AMilestoneIsClaimedOnlyWithTheWheelThatItOpens) {
  const StarProgressConfig meter = GameConfig::Ins().starProgressConfig;
  Save().lastStarCollected = meter.progressStepStarAmount[1] - 1;
  Save().currentStarCollected = meter.progressStepStarAmount[1];
  BootToFirstTurn();
  ShowResult(true, 100);
  ASSERT_TRUE(StepUntil([] { return IsShowing("LuckySpin"); }));
  ViewManager::Ins()->ShowWithParams("Result", {true});
  ASSERT_TRUE(TapButton("/Spin"));
  ASSERT_TRUE(TapButton("Collect"));
  DialogManager::Ins()->FindDialog<LuckySpinDialog>("LuckySpin")->btnCloseHandle();
  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  StepSeconds(3);
  EXPECT_EQ(Save().lastClaimStarIndex + 1, Save().luckySpinShowTimes);

  // Still owed, it is claimed by the next count-up, with its wheel.
  ShowResult(false, 100);
  ASSERT_TRUE(TapButton("/Spin"));
  EXPECT_EQ(Save().lastClaimStarIndex, 1);
}

// The free spin comes due during the duel, and its wheel opens over the result and is spun; the count-up
// reaches a milestone, and the lucky wheel opens on top. The free wheel's prize is collected, and the app is
// killed while the lucky wheel waits for its spin. That wheel must come again.
TEST_F(ResultTest, AMilestonesWheelOutlivesAKillWhileItWaitsForItsSpin) {
  const int firstMilestone = GameConfig::Ins().starProgressConfig.progressStepStarAmount[0];
  Save().currentLevel = GameConfig::Ins().mmLuckySpinConfigs.levelUnlock;
  Save().isFreeSpin = false;
  Save().timeMMLuckySpinCD = DateTime::UtcNow();
  Save().currentStarCollected = Save().lastStarCollected = firstMilestone - 1;
  BootToFirstTurn();
  Enemy().currentHP = 1;
  ASSERT_TRUE(Strike());
  Clock().ShiftWallClock(GameConfig::Ins().mmLuckySpinConfigs.refeshTime * 3600.0);
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("/Spin"));
  ASSERT_TRUE(StepUntil([] { return IsShowing("LuckySpin"); }));
  ASSERT_TRUE(TapButton("Collect"));
  ASSERT_TRUE(StepUntil([] { return FindButton("/Spin").has_value(); }));
  ASSERT_GE(Save().currentStarCollected, firstMilestone);

  KillAndRestart();
  EXPECT_EQ(Save().lastClaimStarIndex + 1, Save().luckySpinShowTimes);
  BootToFirstTurn();
  Enemy().currentHP = 1;
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(StepUntil([] { return IsShowing("LuckySpin"); })) << "the milestone's wheel is lost";
  ASSERT_TRUE(TapButton("/Spin"));
  KillAndRestart();
  EXPECT_EQ(Save().lastClaimStarIndex, 0);
  EXPECT_EQ(Save().luckySpinShowTimes, 1);
}

}  // namespace
}  // namespace edgewise::test
