/*
 * Tests what is on screen during a duel: health panel, star bar, boosts, key slots, level strip
 * and upgrade buttons. The tests prepare the save, boot to the hero's first turn, then strike, tap
 * or raise game events and compare the display with the fighters, the settings and the save.
 * Setting a fighter's health by hand brings a knock-out within one strike or puts it out of reach.
 * Since figures and bars move over time, the checks first step the game until they have settled.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/developer/cheat_panel.h"
#include "engine/base/time.h"
#include "game/config/level_rules.h"
#include "game/effects/key_gacha_pool.h"
#include "game/effects/key_obj.h"
#include "screen_test.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/level_info_progress.h"

namespace edgewise::test {
namespace {

// With 100 damage the least good combo is 91. Against 300 health three of them make 273, which is
// too little, so it takes four, and a star is worth 91 * 4 / 3 = 121, rounded down. 273 health is
// still won in three turns, 274 no longer. In the last case 2 / 3 would round down to 0, but a
// star stays worth at least 1.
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
  // The damage is the same 121, one star's worth, in all five rows; only the number of hits moves
  // the result, in steps after the second and the fourth.
  for (const auto& [hits, stars] : {std::pair{1, 0.3f}, {2, 0.3f}, {3, 0.6f}, {4, 0.6f}, {5, 1.f}})
    EXPECT_FLOAT_EQ(StarBudget::For(100, 300).StarsFor(121, hits), stars) << hits << " hits";
}

class HudTest : public ScreenTest {
 protected:
  static InGameView& Hud() { return *ViewManager::Ins()->FindView<InGameView>("InGame"); }

  static void ExpectPanelShowsFighters() {
    const BattleInfoPanel& panel = *Hud().battleInfoPanel;
    const auto expect = [](const Player& fighter, const Text& figure, const Image& bar) {
      // A knock-out can take currentHP below zero, while the panel stops at 0.
      const std::int64_t health = std::max<std::int64_t>(fighter.currentHP, 0);
      std::string digits = figure.GetText();
      // The figure is shown with commas between its thousands.
      std::erase(digits, ',');
      EXPECT_EQ(digits, std::to_string(health));
      EXPECT_NEAR(bar.fillAmount, static_cast<double>(health) / fighter.m_MaxHP, 1e-4);
    };
    expect(Hero(), *panel.txtMineHP, *panel.currentMineHPProgress);
    expect(Enemy(), *panel.txtTheirHP, *panel.currentTheirHPProgress);
  }
};

TEST_F(HudTest, AHitWorthMoreThanAStarFillsEveryStarThatItPasses) {
  BootToFirstTurn();
  StarBar& stars = *Hud().starBar;
  stars.Object().SetActive(true);
  stars.InitBar();
  stars.Fill(0.5f);
  // 0.5 and 2 add up to 2.5: two full slots, a half one, and two whole stars collected.
  stars.Fill(2);
  StepSeconds(0.5);
  std::vector<float> fills;
  for (const Ref<Image>& slot : stars.starSlotFill) fills.push_back(slot->fillAmount);
  EXPECT_THAT(fills, testing::ElementsAre(1, 1, testing::FloatNear(0.5f, 1e-4f)));
  EXPECT_EQ(stars.GetCollectedStar(), 2);
}

TEST_F(HudTest, TheHealthPanelAgreesWithTheFightersThroughADuelWithEveryBoost) {
  Save().currentLevelEnemy = 6;
  Save().currentMaxHpLevel = 12;
  Save().potionBoostItem = Save().defendBoostItem = Save().powerBoostItem = 1;
  BootToFirstTurn();
  ExpectPanelShowsFighters();
  for (const char* boost : {"/Heal", "/Block"}) {
    // The weak strike hands the turn to the opponent, with whom these two boosts are used; PowerUp
    // below belongs to the hero's turn.
    ASSERT_TRUE(Strike(0.1f));
    ASSERT_TRUE(TapButton(boost));
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    // Gives the figures and bars time to reach the new health before they are compared.
    StepSeconds(1.2);
    ExpectPanelShowsFighters();
  }
  ASSERT_TRUE(TapButton("/PowerUp"));
  // With the only one in stock just used, the advertisement's button must not take its place in
  // the same turn.
  EXPECT_FALSE(FindButton("PowerUpAd"));
  ASSERT_TRUE(FightToResult());
  ExpectPanelShowsFighters();
  EXPECT_EQ(Hud().battleInfoPanel->Theirs().Current(), 0);
  EXPECT_EQ(Save().potionBoostItem + Save().defendBoostItem + Save().powerBoostItem, 0);
}

TEST_F(HudTest, TheDoubleDamageBoostDoublesTheBarAndTheComboAfterIt) {
  constexpr std::int64_t kEndless = 1'000'000;
  Save().powerBoostItem = 1;
  BootToFirstTurn();
  // So much health that neither strike ends the duel, which would cut the damage measured.
  Enemy().currentHP = kEndless;
  // Measures one full exchange by the opponent's loss of health, from the strike until the turn
  // comes back to the hero.
  const auto dealtByATap = [this] {
    const std::int64_t before = Enemy().currentHP;
    EXPECT_TRUE(Strike());
    EXPECT_TRUE(StepUntil(IsHerosTurn));
    return before - Enemy().currentHP;
  };
  const std::int64_t plain = dealtByATap();
  // Without this a strike that did nothing would pass the last check, since 0 is twice 0.
  ASSERT_GT(plain, 0);
  ASSERT_TRUE(TapButton("/PowerUp"));
  const std::int64_t full = GameConfig::Ins().GetDameAtLevel(Save().currentPowerLevel);
  EXPECT_EQ(PowerBar::Ins()->txtDame->text, std::to_string(2 * full));
  EXPECT_EQ(dealtByATap(), 2 * plain);
}

TEST_F(HudTest, TheStarBarCountsWholeStarsAndCelebratesTheThird) {
  BootToFirstTurn();
  StarBar& bar = *Hud().starBar;
  bar.InitBar();
  // The punch swells a slot's parent, not the slot's own image; the margin over 1 leaves out
  // rounding.
  const auto isPunched = [&] {
    return std::ranges::any_of(
        bar.starSlotFill, [](const auto& slot) { return slot->Object().Parent()->LocalScale().x > 1.01f; });
  };
  // The fills add up to 1.2, 2.6 and 3, so only the last completes the third star.
  for (const auto& [fill, stars, isCelebrating] :
       {std::tuple{1.2f, 1, false}, {1.4f, 2, false}, {0.4f, 3, true}}) {
    SCOPED_TRACE(stars);
    bar.Fill(fill);
    // StepUntil gives false when the half second runs out, so the same line proves both a
    // celebration and its absence.
    EXPECT_EQ(StepUntil(isPunched, 0.5), isCelebrating);
    EXPECT_EQ(bar.GetCollectedStar(), stars);
  }
  EXPECT_FLOAT_EQ(bar.starSlotFill[1]->fillAmount, 1);
}

// Bought or for an advertisement alike.
TEST_F(HudTest, EachTurnOffersOnlyTheBoostsThatCanServeIt) {
  Save().currentLevelEnemy = 12;
  BootToFirstTurn();
  // A boost counts as offered through either of its two buttons, the one for stock or the one for
  // an advertisement. The tuples below list power, heal and block in that order.
  const auto offered = [](const std::string& boost) {
    return FindButton("/" + boost) || FindButton(boost + "Ad");
  };
  const auto offers = [&] { return std::tuple{offered("PowerUp"), offered("Heal"), offered("Block")}; };
  EXPECT_EQ(offers(), std::tuple(false, false, false)) << "none before the first tap";

  ASSERT_TRUE(Strike(0.1f));
  ASSERT_TRUE(StepUntil([&] { return offered("Block"); }));
  EXPECT_EQ(offers(), std::tuple(false, false, true)) << "the opponent's turn, the hero unhurt";
  ASSERT_TRUE(StepUntil([&] { return !offered("Block"); }, 5)) << "the attack takes the block away";

  ASSERT_TRUE(StepUntil(IsHerosTurn));
  // The heal is expected below only because the attack has hurt the hero; an unhurt one would make
  // that check meaningless.
  ASSERT_LT(Hero().currentHP, Hero().m_MaxHP);
  EXPECT_EQ(offers(), std::tuple(true, true, false)) << "the hero's turn, hurt";
}

TEST_F(HudTest, TheHitCounterAndTheBoostBadgesShowTheirFigures) {
  Save().powerBoostItem = 0;
  Save().defendBoostItem = 2;
  BootToFirstTurn();
  HitCounter& counter = *Hud().hitCounter;
  const NumberBySprite& digits = *counter.number;
  const struct {
    int hits;
    bool isPlural;
    // 30 is among the cases because its second digit is a 0 that must be drawn, not hidden as for
    // a single digit.
    int first, second;  ///< The second digit is -1 when it is hidden.
  } cases[] = {{1, false, 1, -1}, {2, true, 2, -1}, {12, true, 1, 2}, {30, true, 3, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.hits);
    counter.UpdateHit(row.hits);
    EXPECT_EQ(counter.hit->Object().IsActiveSelf(), !row.isPlural);
    EXPECT_EQ(counter.hits->Object().IsActiveSelf(), row.isPlural);
    // The sprites are stored by digit, so the digit expected is also the index.
    EXPECT_EQ(digits.number1->sprite, digits.numberSprite[row.first]);
    EXPECT_EQ(digits.number2->Object().IsActiveSelf(), row.second >= 0);
    if (row.second >= 0) {
      EXPECT_EQ(digits.number2->sprite, digits.numberSprite[row.second]);
    }
  }

  // A boost in stock shows its count; one without shows the advertisement's mark instead.
  for (const BootItem* badge : {&*Hud().bootPower, &*Hud().bootDefend}) {
    // Only the block is in stock, two of them; the save gave the power boost none.
    const bool isStocked = badge == &*Hud().bootDefend;
    EXPECT_EQ(badge->amountTxt->Object().Parent()->IsActiveSelf(), isStocked);
    EXPECT_EQ(badge->adsObj->IsActiveSelf(), !isStocked);
  }
  EXPECT_EQ(Hud().bootDefend->amountTxt->GetText(), "2");
}

// It stops wiggling and flies into its slot, which swells as the camera turns to the winner.
TEST_F(HudTest, AFetchedKeyFliesIntoItsSlot) {
  BootToFirstTurn();
  int claims = 0, winnerShots = 0;
  GameEvent::Ins()->claimRewardWhenHaveKey.Add(GameEvent::Ins(), [&] { ++claims; });
  // Adds 1 for a win and 0 for a loss, so only shots of the winning hero are counted.
  GameEvent::Ins()->onFocusWinner.Add(GameEvent::Ins(), [&](bool isWin) { winnerShots += isWin; });
  // The key is looked up before the strike and followed through this reference, even after its
  // object is switched off.
  const KeyObj& key = *KeyGachaPool::Ins()->CurrentKey()->Get<KeyObj>();
  Enemy().currentHP = 1;
  ASSERT_TRUE(Strike());
  // The waits follow the order of the pickup: the claim mark appears, the key's object is switched
  // off on arrival, then the reward is claimed.
  ASSERT_TRUE(StepUntil([&] { return key.claimStatus->IsActiveSelf(); }));
  EXPECT_FALSE(key.wiggle->IsEnabled());
  ASSERT_TRUE(StepUntil([&] { return !key.Object().IsActiveSelf(); }));
  EXPECT_LT(glm::distance(key.animTween->Position(), Hud().GetPositionKey()), 0.05f)
      << "it arrives at the slot";
  ASSERT_TRUE(StepUntil([&] { return claims > 0; }));
  EXPECT_EQ(winnerShots, 1);
  EXPECT_FALSE(Hud().keyDisable[0]->IsActiveSelf()) << "the first slot holds a key";
  // Read right after the claim, while the slot is still swollen; further steps here could miss it.
  EXPECT_GT(Hud().keyDisable[0]->Parent()->LocalScale().x, 1.4f);
}

// At the first level two combos of the least damage would win.
TEST_F(HudTest, AQuickWinEarnsThreeStarsAndASlowerOneWhatItsHitsFilled) {
  for (const auto& [weakTaps, stars] : {std::pair{0, 3}, {1, 0}}) {
    SCOPED_TRACE(weakTaps);
    // The first round's win changes the level and the stars in the save, so both are set again for
    // the second.
    Save().currentLevel = Save().currentLevelEnemy = 1;
    Save().currentStarCollected = Save().lastStarCollected = 0;
    BootToFirstTurn();
    for (int tap = 0; tap < weakTaps; ++tap) ASSERT_TRUE(Strike(0.05f));
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    // The remaining health is cut to 1, so the number of weak taps before it is what sets the two
    // rounds apart.
    Enemy().currentHP = 1;
    ASSERT_TRUE(FightToResult(0.05f));
    EXPECT_EQ(Save().currentStarCollected, stars);
    Restart();
  }
}

// Four locations of four levels each, and after the last the first again.
TEST_F(HudTest, TheLevelStripShowsTheLevelsOfThisLocationSoFarAndTheNextLocation) {
  // Counting from 0, level 7 is number 6: 6 / 4 gives location 1, and the remainder 2 gives the
  // third node. Level 15 is number 14, in location 3, which is the last, so the next one is 0
  // again.
  const struct { int level, node, location, next; } cases[] = {{2, 1, 0, 1}, {7, 2, 1, 2}, {15, 2, 3, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    Save().currentLevel = Save().currentLevelEnemy = row.level;
    Save().isFreeSpin = false;  // No wheel in the way.
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    BootToFirstTurn();
    const LevelInfoProgress& strip = *Hud().levelInfoProgress;
    for (int node = 0; node < std::ssize(strip.nodeLevel); ++node) {
      const Image& image = *strip.nodeLevel[node];
      // Nodes past the current level are hidden; those before it take the colour of passed levels.
      EXPECT_EQ(image.Object().IsActiveSelf(), node <= row.node) << node;
      if (node <= row.node) {
        EXPECT_EQ(image.color, node < row.node ? strip.colorPass : strip.colorCurrent) << node;
      }
    }
    const auto& locations = GameConfig::Ins().locationConfig;
    EXPECT_EQ(strip.currentMapImg->sprite, locations[row.location].icon);
    EXPECT_EQ(strip.nextMapImg->sprite, locations[row.next].icon);
    Restart();
  }
}

// Red up to 19 % of the maximum, then orange up to 41 %, yellow up to 81 % and green above: each band is
// tried just above and at its upper edge.
TEST_F(HudTest, AHealthBarTakesTheTintOfWhatIsLeft) {
  BootToFirstTurn();
  const BattleInfoPanel& panel = *Hud().battleInfoPanel;
  const double maximum = static_cast<double>(panel.Theirs().Current());
  std::vector<std::pair<std::int64_t, int>> leftAndTint;
  for (const auto& [edge, band] : {std::pair{0.81, 2}, {0.41, 1}, {0.19, 0}}) {
    // With a maximum of 250, 0.81 gives 202.5 and so 202: at 203 left the bar is still green, at
    // 202 it is yellow. The other edges give 103 and 102, then 48 and 47. The list runs downward,
    // so the damage needed for the next entry is never negative.
    const auto atEdge = static_cast<std::int64_t>(std::floor(edge * maximum));
    leftAndTint.insert(leftAndTint.end(), {{atEdge + 1, band + 1}, {atEdge, band}});
  }
  leftAndTint.emplace_back(0, 0);
  for (const auto& [left, tint] : leftAndTint) {
    // The event takes the damage and not the health left, hence the difference from what the panel
    // holds now.
    GameEvent::Ins()->onDameOnTheir(panel.Theirs().Current() - left);
    StepSeconds(0.7);
    EXPECT_EQ(panel.currentTheirHPProgress->color, panel.hpColor[tint]) << left << " left";
  }
}

TEST_F(HudTest, TheOpponentWaitsForAdvertisementsSoThatTheirBoostsCount) {
  Save().currentLevelEnemy = Save().currentMaxHpLevel = 12;
  BootToFirstTurn();
  ASSERT_TRUE(Strike(0.1f));
  ASSERT_TRUE(Strike(0.1f));
  ASSERT_TRUE(StepUntil([] { return FindButton("BlockAd"); }));
  StepSeconds(1.5);  // The opponent has walked into range, and its wait has begun.
  ASSERT_TRUE(TapButton("BlockAd", 0));
  // Taken before the heal is asked for, so that any rise above it must come from that
  // advertisement.
  const std::int64_t health = Hero().currentHP;
  ASSERT_TRUE(StepUntil([] { return Hero().isBlockActive; }, 5));
  ASSERT_TRUE(TapButton("HealAd", 1));
  ASSERT_TRUE(StepUntil([&] { return Hero().currentHP > health; }, 5));
  // The opponent must not have begun its attack while the two advertisements were running.
  EXPECT_FALSE(Enemy().isDoingCombo);

  // One that is asked for at the last moment still pays, but not in a later turn.
  std::vector<Action> ads;
  // Takes the place of the usual handler and keeps the callbacks, so that nothing is paid until
  // the test calls them itself.
  GameEvent::Ins()->onShowRewardAds.Assign(GameEvent::Ins(),
                                           [&](Action pay, auto&&...) { ads.push_back(pay); });
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  ASSERT_TRUE(TapButton("PowerUpAd"));
  ASSERT_TRUE(Strike(0.1f));
  ASSERT_TRUE(TapButton("BlockAd"));
  ASSERT_TRUE(StepUntil([] { return !FindButton("BlockAd"); }));
  // Both pay only now. The block was asked for in the turn that is still running and counts; the
  // power boost was asked for in the hero's turn, which has passed, and must not.
  for (const Action& pay : ads) pay();
  EXPECT_TRUE(Hero().isBlockActive);
  EXPECT_FALSE(Hero().isPowerUp);
}

TEST_F(HudTest, AOneSidedDuelStaysOnTheLane) {
  constexpr std::int64_t kEndless = 1'000'000;
  BootToFirstTurn();
  // Neither fighter can fall during the twenty strikes, which all push the same way.
  Hero().currentHP = Enemy().currentHP = kEndless;
  GameEvent::Ins()->onPlayerCombo.Clear();
  GameManager::Ins()->lastPlayerTotalHit = 1;
  for (int turn = 0; turn < 20; ++turn) ASSERT_TRUE(Strike());
  // The opponent must come to rest at the limit, not beyond it: its x ends within 1 of -maxDrift.
  EXPECT_NEAR(Enemy().Object().Position().x, -GameConfig::Ins().maxDrift, 1);
  // From the edge of the lane the duel must still be winnable.
  Enemy().currentHP = 1;
  EXPECT_TRUE(FightToResult());
}

TEST_F(HudTest, AKnockOutThatDropsAKeyTakesOnlyItsLettersAwayBeforeThePickup) {
  BootToFirstTurn();
  Enemy().currentHP = 1;
  ASSERT_TRUE(Strike());
  ASSERT_TRUE(StepUntil([] { return Hud().txtK->Object().IsActiveSelf(); }));
  // The letters are awaited first when they appear and then when they go; asking only for their
  // absence would hold before the knock-out too.
  ASSERT_TRUE(StepUntil([] { return !Hud().txtK->Object().IsActiveSelf(); }));
  EXPECT_FALSE(Hud().txtO->Object().IsActiveSelf());
  // The panel around the letters stays on, and the result comes only later.
  EXPECT_TRUE(Hud().pnlWinLose->IsActiveSelf());
  EXPECT_FALSE(IsShowing("Result"));
  ASSERT_TRUE(StepUntil([] { return IsShowing("Result"); }));
}

TEST_F(HudTest, TheLevelPickerStartsCleanAtAnyMomentOfADuel) {
  BootToFirstTurn();
  // Tries sixteen moments, from 0.3 to 13.8 seconds after the winning strike. The loop ends at the
  // first failure, since the later rounds play on in the same game and would fail for the same
  // reason.
  for (double wait = 0.3; wait < 14 && !HasFailure(); wait += 0.9) {
    SCOPED_TRACE(wait);
    Enemy().currentHP = 1;
    ASSERT_TRUE(Strike());
    StepSeconds(wait);
    // Clears the keys, stage progress and stars that earlier rounds have gathered, so that they
    // cannot change what the new level starts with.
    Save().keysGacha = Save().currentStageProcess = Save().currentStarCollected = 0;
    // The picker is looked for among inactive objects too, and its handler is called without a
    // tap.
    Scene::FindAll<CheatLevelStageBtn>(Inactive::Include).at(0)->onApply(2);
    StepSeconds(8);
    EXPECT_TRUE(IsHerosTurn());
    EXPECT_TRUE(ShowsText("Level 2"));
    EXPECT_TRUE(Enemy().IsMaxHP());
    // The pick may come while the time scale is changed, and the new duel must run at normal
    // speed.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(HudTest, ALostDuelIsRevivedOnceAndThenWon) {
  // An opponent of level 30 against a new hero's weak strikes makes the loss certain enough to
  // play through.
  Save().currentLevelEnemy = 30;
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult(0.05f));
  ASSERT_TRUE(TapButton("ReviveAd"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  StepSeconds(1.2);
  EXPECT_EQ(Hero().currentHP, Player::kReviveHP);
  ExpectPanelShowsFighters();

  // Taken after the revive, so that the difference holds only what the win pays.
  const std::int64_t before = Coins();
  Enemy().currentHP = 1;
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Coins() - before, 2 * GameConfig::Ins().baseGameReward);
  EXPECT_TRUE(ShowsText("Level 2"));
  ExpectPanelShowsFighters();
}

// The developer's level picker leaves the revived duel's result uncollected.
TEST_F(HudTest, ALevelPickedAfterARevivedLossOffersItsOwnRevive) {
  Save().currentLevelEnemy = 30;
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult(0.05f));
  ASSERT_TRUE(TapButton("ReviveAd"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  // Picked in the middle of the revived duel, before it has a result. The revive already used must
  // not count against the new level.
  Scene::FindAll<CheatLevelStageBtn>(Inactive::Include).at(0)->onApply(2);
  StepSeconds(1);
  ASSERT_TRUE(FightToResult(0.05f));
  EXPECT_TRUE(TapButton("ReviveAd", 3));
}

// The knock-out and the key's flight last seconds after the win has been stored; the stars must not wait
// for the result to show them. A level with a key and one without, which take different ways there.
TEST_F(HudTest, AKillBetweenTheWinAndItsResultKeepsTheStarsThatTheResultWouldShow) {
  for (const int level : {1, 4}) {
    SCOPED_TRACE(level);
    Save().currentLevel = level;
    Save().keysGacha = 0;
    // No wheel in the way: the free spin is spent, and the stars are past a milestone and short of the next.
    Save().isFreeSpin = false;
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    Save().lastClaimStarIndex = 0;
    // Both figures start at 7. The win must store 10 in the first and leave the second at 7, which
    // tells the result where to count from.
    Save().currentStarCollected = Save().lastStarCollected = 7;
    Save().Save();
    BootToFirstTurn();
    Enemy().currentHP = 1;
    ASSERT_TRUE(Strike());
    // The level in the save goes up when the win is stored, which is the moment to kill the game;
    // the next check makes sure that the result is not showing yet.
    ASSERT_TRUE(StepUntil([&] { return Save().currentLevel > level; }));
    EXPECT_FALSE(IsShowing("Result"));

    KillAndRestart();
    EXPECT_EQ(Save().currentLevel, level + 1);
    EXPECT_EQ(Save().currentStarCollected, 10);
    EXPECT_EQ(Save().lastStarCollected, 7);

    // Uninterrupted, the result shows the stars that the win stored, and counts them once.
    BootToFirstTurn();
    Enemy().currentHP = 1;
    ASSERT_TRUE(FightToResult());
    ASSERT_TRUE(TapButton("NoThanks"));
    ASSERT_TRUE(StepUntil([] { return !IsShowing("Result"); }));
    // 10 stars from the win before the kill and 3 from this one; a result that added them again
    // would give more.
    EXPECT_EQ(Save().currentStarCollected, 13);
    SwitchFruitGameOff();
  }
}

// Each at the price of its own level.
TEST_F(HudTest, UpgradesCostCoinsOrElseAnAdvertisement) {
  Save().currentMaxHpLevel = 3;
  const std::int64_t price = GameConfig::Ins().GetUpgradeHpPrice(3);
  // Exactly the price, so that the health upgrade empties the purse and the power upgrade has to
  // come from an advertisement.
  SetCoins(static_cast<double>(price));
  BootToFirstTurn();
  std::vector<std::string> reports;
  GameEvent::Ins()->onResourceChanged.Add(
      GameEvent::Ins(),
      [&](const auto& flow, const auto& type, const auto& item, const auto& currency, int amount, int) {
        reports.push_back(fmt::format("{} {} {} {} {}", flow, type, item, currency, amount));
      });
  ASSERT_TRUE(TapButton("UpgradeHealth", 0));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(ShowsText("HEATH(4)"));
  EXPECT_THAT(reports, testing::ElementsAre(fmt::format("Sink Upgrade HpUp Coin {}", price)));
  ExpectPanelShowsFighters();

  // A skipped advertisement must leave the power level as it was; the same button then has to work
  // when it does pay.
  Ads().SetFill(platform::AdFill::Skip);
  ASSERT_TRUE(TapButton("UpgradePowerAd"));
  StepSeconds(6);
  EXPECT_EQ(Save().currentPowerLevel, 1);
  Ads().SetFill(platform::AdFill::Pay);
  ASSERT_TRUE(TapButton("UpgradePowerAd"));
  const std::string gain =
      "+" + std::to_string(GameConfig::Ins().GetDameAtLevel(2) - GameConfig::Ins().GetDameAtLevel(1));
  // The text is on show for a while only, so the scene is searched at each step instead of once at
  // the end.
  EXPECT_TRUE(StepUntil(
      [&] {
        return std::ranges::any_of(Scene::FindAll<WorldText>(),
                                   [&](const auto& text) { return text->text == gain; });
      },
      6))
      << "the bar shows what the upgrade adds";
  // Lets the bar finish showing the gain before its new maximum is read.
  StepSeconds(6);
  EXPECT_EQ(PowerBar::Ins()->currentMaxDame, GameConfig::Ins().GetDameAtLevel(2));

  KillAndRestart();
  EXPECT_EQ(Save().currentPowerLevel, 2);
  EXPECT_EQ(Save().currentMaxHpLevel, 4);
  EXPECT_EQ(Coins(), 0);
}

// A declined skin offer starts the level at once, so its buttons come while the health figures still
// count up: a level bought then must leave the hero with his whole new health, as one bought later does.
TEST_F(HudTest, HealthBoughtDuringTheCountUpOfALevelsStartIsWhole) {
  constexpr int kHealthLevel = 8;
  // The save starts at level 8 and one purchase makes it 9, so the hero's health must be that of
  // level 9.
  const std::int64_t bought = GameConfig::Ins().GetHpAtLevel(kHealthLevel + 1);
  // Two frames after the button appears the figures are still counting up; ninety frames give the
  // later purchase to compare with.
  for (const int framesAfterButton : {2, 90}) {
    SCOPED_TRACE(framesAfterButton);
    Restart();
    Save().currentLevel = 5;
    Save().currentMaxHpLevel = kHealthLevel;
    // Enough wins to bring up the skin offer, which the tap on "NoThanks" below declines.
    Save().currentStageProcess = level_rules::kWinsPerSkinOffer;
    Save().isFreeSpin = false;
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    SetCoins(static_cast<double>(GameConfig::Ins().GetUpgradeHpPrice(kHealthLevel)));
    BootInto();
    ASSERT_TRUE(TapButton("NoThanks"));
    ASSERT_TRUE(StepUntil([] { return FindButton("UpgradeHealth").has_value(); }, 5));
    Step(framesAfterButton);
    ASSERT_TRUE(TapButton("UpgradeHealth", 0));
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    StepSeconds(1.5);
    EXPECT_EQ(Hud().battleInfoPanel->Mine().Current(), bought);
    ExpectPanelShowsFighters();

    ASSERT_TRUE(Strike(0.1f));
    // One blow from the opponent shows that damage is taken from the new health as well, and that
    // the panel still agrees with the fighters afterwards.
    ASSERT_TRUE(StepUntil([] { return !Hero().IsMaxHP(); }));
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    StepSeconds(1.5);
    ExpectPanelShowsFighters();
  }
}

}  // namespace
}  // namespace edgewise::test
