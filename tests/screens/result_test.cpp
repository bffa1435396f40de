#include "screen_test.h"
#include "screens/result/result_view.h"

namespace edgewise::test {
namespace {

class ResultTest : public ScreenTest {
 protected:
  static ResultView& Result() { return *ViewManager::Ins()->FindView<ResultView>("Result"); }

  /// Shows a win with that many stars more, and waits for its offers. A spin closes as soon as it opens.
  void WinStars(int stars) {
    Save().lastStarCollected = Save().currentStarCollected;
    Save().currentStarCollected += stars;
    ShowResult(true, 100);
    GameEvent::Ins()->onShowSpin.Assign(GameEvent::Ins(), [this] {
      ++spins;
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
}

TEST_F(ResultTest, CoinsSurviveAKillStraightAfterCollecting) {
  SetCoins(0);
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("NoThanks"));
  EXPECT_TRUE(ShowsText("0")) << "the counter waits for the coins to arrive";
  KillAndRestart();
  BootToFirstTurn();
  EXPECT_EQ(Coins(), 2 * GameConfig::Ins().baseGameReward);
  EXPECT_EQ(Save().currentStarCollected, 3);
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

  StepSeconds(100);
  EXPECT_TRUE(ShowsText("0/" + std::to_string(total)));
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
}

}  // namespace
}  // namespace edgewise::test
