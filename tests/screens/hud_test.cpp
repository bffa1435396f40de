#include "screen_test.h"
#include "screens/hud/in_game_view.h"

namespace edgewise::test {
namespace {

TEST(StarBudget, ThreeStarsAreTheFewestGoodCombosThatWin) {
  const struct {
    std::int64_t maxDame, opponentHP, minDame, turns, eachStar;
  } cases[] = {
      {100, 300, 91, 4, 121},   {100, 273, 91, 3, 91}, {100, 274, 91, 4, 121},
      {1000, 150, 910, 1, 303}, {1, 2, 1, 2, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.opponentHP);
    const StarBudget budget = StarBudget::For(row.maxDame, row.opponentHP);
    EXPECT_EQ(budget.currentMinDame, row.minDame);
    EXPECT_EQ(budget.threeStarTurn, row.turns);
    EXPECT_EQ(budget.dameEachStar, row.eachStar);
  }
  for (const auto& [hits, stars] : {std::pair{1, 0.3f}, {2, 0.3f}, {3, 0.6f}, {4, 0.6f}, {5, 1.f}})
    EXPECT_FLOAT_EQ(StarBudget::For(100, 300).StarsFor(121, hits), stars) << hits << " hits";
}

class HudTest : public ScreenTest {
 protected:
  static InGameView& Hud() { return *ViewManager::Ins()->FindView<InGameView>("InGame"); }

  static void ExpectPanelShowsFighters() {
    const BattleInfoPanel& panel = *Hud().battleInfoPanel;
    const auto expect = [](const Player& fighter, const Text& figure, const Image& bar) {
      const std::int64_t health = std::max<std::int64_t>(fighter.currentHP, 0);
      std::string digits = figure.GetText();
      std::erase(digits, ',');
      EXPECT_EQ(digits, std::to_string(health));
      EXPECT_NEAR(bar.fillAmount, static_cast<double>(health) / fighter.m_MaxHP, 1e-4);
    };
    expect(Hero(), *panel.txtMineHP, *panel.currentMineHPProgress);
    expect(Enemy(), *panel.txtTheirHP, *panel.currentTheirHPProgress);
  }
};

TEST_F(HudTest, TheHealthPanelAgreesWithTheFightersThroughADuelWithEveryBoost) {
  Save().currentLevelEnemy = 6;
  Save().currentMaxHpLevel = 12;
  Save().potionBoostItem = Save().defendBoostItem = Save().powerBoostItem = 1;
  BootToFirstTurn();
  ExpectPanelShowsFighters();
  for (const char* boost : {"/Heal", "/Block"}) {
    ASSERT_TRUE(Strike(0.1f));
    ASSERT_TRUE(TapButton(boost));
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    StepSeconds(1.2);
    ExpectPanelShowsFighters();
  }
  ASSERT_TRUE(TapButton("/PowerUp"));
  EXPECT_FALSE(FindButton("PowerUpAd"));
  ASSERT_TRUE(FightToResult());
  ExpectPanelShowsFighters();
  EXPECT_EQ(Hud().battleInfoPanel->Theirs().Current(), 0);
  EXPECT_EQ(Save().potionBoostItem + Save().defendBoostItem + Save().powerBoostItem, 0);
}

TEST_F(HudTest, ALostDuelIsRevivedOnceAndThenWon) {
  Save().currentLevelEnemy = 30;
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult(0.05f));
  ASSERT_TRUE(TapButton("ReviveAd"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  StepSeconds(1.2);
  EXPECT_EQ(Hero().currentHP, Player::kReviveHP);
  ExpectPanelShowsFighters();

  const std::int64_t before = Coins();
  Enemy().currentHP = 1;
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Coins() - before, 2 * GameConfig::Ins().baseGameReward);
  EXPECT_TRUE(ShowsText("Level 2"));
  ExpectPanelShowsFighters();
}

TEST_F(HudTest, UpgradesCostCoinsOrElseAnAdvertisement) {
  SetCoins(GameConfig::Ins().GetUpgradeHpPrice(1));
  BootToFirstTurn();
  ASSERT_TRUE(TapButton("UpgradeHealth", 0));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(ShowsText("HEATH(2)"));
  ExpectPanelShowsFighters();

  Ads().SetFill(platform::AdFill::Skip);
  ASSERT_TRUE(TapButton("UpgradePowerAd"));
  StepSeconds(6);
  EXPECT_EQ(Save().currentPowerLevel, 1);
  Ads().SetFill(platform::AdFill::Pay);
  ASSERT_TRUE(TapButton("UpgradePowerAd"));
  StepSeconds(6);
  EXPECT_EQ(PowerBar::Ins()->currentMaxDame, GameConfig::Ins().GetDameAtLevel(2));

  KillAndRestart();
  EXPECT_EQ(Save().currentPowerLevel, 2);
  EXPECT_EQ(Save().currentMaxHpLevel, 2);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace edgewise::test
