/*
 * Plays the skin offer, the evolution offer and the new weapon dialog in a booted game, and checks
 * the saved levels, the look worn and the stage left behind. Where an offer has to come up by
 * itself, the saved progress is set before the boot. HoldAds gathers the pay callbacks and PayAds
 * runs them later, so a test decides what happens between the tap and the payment. Some tests also
 * call a view's handlers directly after it has been answered, to check that a second answer
 * changes nothing.
 */
#include "core/developer/cheat_panel.h"
#include "game/duel/fighter_builder.h"
#include "screen_test.h"
#include "screens/looks/evolution_view.h"
#include "screens/looks/new_weapon_dialog.h"
#include "screens/looks/unlock_skin_view.h"
#include "screens/rewards/prize_rules.h"

namespace edgewise::test {
namespace {

class LooksTest : public ScreenTest {
 protected:
  LooksTest() {
    options.settingOverrides = {"GameConfig.darezFruitConfig.isEnableDarezFruit=false"};
    Restart();
  }

  /// Power and health.
  static std::pair<int, int> Levels() { return {Save().currentPowerLevel, Save().currentMaxHpLevel}; }
  static UnlockSkinView& SkinView() { return *ViewManager::Ins()->FindView<UnlockSkinView>("UnlockSkin"); }
  static EvolutionView& Evolution() { return *ViewManager::Ins()->FindView<EvolutionView>("Evolution"); }
  // Two players are the hero and the opponent. A third one, left over from a preview, or a skin
  // camera still running makes this false.
  static bool IsStageEmpty() {
    return !GameManager::Ins()->skinCamera->IsRunning() && Scene::FindAll<Player>().size() == 2;
  }

  /// From now on advertisements pay only when the test says so.
  void HoldAds() {
    GameEvent::Ins()->onShowRewardAds.Assign(GameEvent::Ins(),
                                             [this](Action pay, auto&&...) { ads.push_back(pay); });
  }
  // Pays in the order of the requests and keeps the list, so a second call would pay the same
  // callbacks again. Tests that loop clear `ads` between rounds.
  void PayAds() {
    for (const Action& pay : ads) pay();
  }

  /// Every level that is set up has a new opponent.
  int CountLevelsSetUpBy(const Action& action) {
    const Ref<Player> before = Enemy();
    action();
    int count = 0;
    Ref<Player> last = before;
    // Watches for eight seconds of game time. The comparison comes before Step, so an opponent
    // replaced inside the action itself is counted in the first pass.
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame, Step())
      count += std::exchange(last, Enemy()) != GameManager::Ins()->Enemy();
    return count;
  }

  // Sets the gap since the last evolution to baseEvolutionLevel plus the model index: with model 0
  // at level 2, the last one lies exactly baseEvolutionLevel levels back. The model index is read
  // here, so set it before the call.
  static void MakeEvolutionDue(int level = 2) {
    Save().currentLevel = level;
    Save().lastEvolutionLevel = level - GameConfig::Ins().baseEvolutionLevel - Save().mainPlayerModelIndex;
  }

  std::vector<Action> ads;
};

TEST_F(LooksTest, AWonChallengeOffersASkinThatIsTakenOnce) {
  SwitchFruitGameOff();
  Save().currentLevel = 4;
  // Three wins are already counted, and the one fought below is the fourth, which brings up the
  // offer.
  Save().currentStageProcess = 3;
  Save().currentPowerLevel = 40;
  BootToFirstTurn();
  ASSERT_TRUE(FightToResult());
  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil([] { return FindButton("AcceptAd"); }));
  // The offer shows the figures one level above the saved ones: health 1 to 2, power 40 to 41.
  EXPECT_TRUE(ShowsText(std::to_string(GameConfig::Ins().GetHpAtLevel(2))));
  EXPECT_TRUE(ShowsText(std::to_string(GameConfig::Ins().GetDameAtLevel(41))));

  HoldAds();
  ASSERT_TRUE(TapButton("AcceptAd"));
  ASSERT_TRUE(TapButton("AcceptAd"));
  // The payment is followed by a decline and a direct claim. One new opponent, and levels that
  // rise by one from (40, 1), show that the offer was settled once.
  EXPECT_EQ(CountLevelsSetUpBy([&] {
              PayAds();
              SkinView().NoThanks();
              SkinView().OnClaim();
            }),
            1);
  EXPECT_EQ(Levels(), std::pair(41, 2));
  EXPECT_EQ(Save().mainPlayerSkinIndex, 1);
  EXPECT_EQ(Save().nextPlayerSkinIndex, 2);
  EXPECT_EQ(Save().currentStageProcess, 0);
  EXPECT_EQ(Hero().bodyRenderer->SharedMaterial().texture, fighter_builder::HeroSkin(1));
  EXPECT_TRUE(IsStageEmpty());
}

TEST_F(LooksTest, ASkinOfferedAtStartUpHoldsTheLevelBackUntilItIsDeclined) {
  Save().currentLevel = 2;
  Save().currentStageProcess = 4;
  int levelsEntered = 0;
  BootInto();
  // Added after the boot, so it counts levels entered from here on: none may be while the
  // advertisement is unanswered.
  GameEvent::Ins()->onLevelEnter.Add(GameEvent::Ins(), [&] { ++levelsEntered; });
  HoldAds();
  ASSERT_TRUE(TapButton("AcceptAd"));
  EXPECT_EQ(levelsEntered, 0);

  ASSERT_TRUE(TapButton("NoThanks"));
  // The offer is already declined, so neither more answers nor the late payment may replace the
  // opponent or raise a level.
  EXPECT_EQ(CountLevelsSetUpBy([&] {
              SkinView().NoThanks();
              SkinView().GoBack();
              PayAds();
            }),
            0);
  EXPECT_EQ(Levels(), std::pair(1, 1));
  EXPECT_EQ(Save().mainPlayerSkinIndex, 0);
  // A declined skin is passed over: the next offer moves on although the worn skin stays 0.
  EXPECT_EQ(Save().nextPlayerSkinIndex, 2);
  EXPECT_EQ(Save().currentStageProcess, 0) << "the next offer waits for four more wins";
  EXPECT_TRUE(IsStageEmpty());
  EXPECT_TRUE(FightToResult());
}

// A skin offered at start-up, and the developer's level picker, which starts another level under it.
TEST_F(LooksTest, TheLevelPickerClearsTheSkinStage) {
  Save().currentLevel = 2;
  Save().currentStageProcess = 4;
  BootInto();
  ASSERT_TRUE(StepUntil([] { return FindButton("AcceptAd").has_value(); }));
  // Calls the picker's handler directly. Inactive::Include lets the search find the button without
  // opening its panel.
  Scene::FindAll<CheatLevelStageBtn>(Inactive::Include).at(0)->onApply(3);
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_FALSE(IsShowing("UnlockSkin"));
  EXPECT_TRUE(IsStageEmpty());
}

TEST_F(LooksTest, TheEndsOfBothListsLeadOn) {
  const int skins = fighter_builder::SkinCount();
  Save().mainPlayerSkinIndex = 2;
  // An index beyond the skin count must still lead to a skin. The last line expects 3, and not 2,
  // which the hero already wears.
  Save().nextPlayerSkinIndex = skins + 2;
  Save().mainPlayerModelIndex = fighter_builder::ModelCount() - 1;
  BootToFirstTurn();
  EXPECT_FALSE(FindButton("Evolve"));
  ViewManager::Ins()->Show("Evolution");
  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));

  // Puts the model index past the end of the list as well: the skin must still go on a hero whose
  // saved model does not exist.
  Save().mainPlayerModelIndex += 5;
  ViewManager::Ins()->Show("UnlockSkin");
  ASSERT_TRUE(TapButton("AcceptAd"));
  ASSERT_TRUE(StepUntil([] { return !IsShowing("UnlockSkin") && IsHerosTurn(); }));
  EXPECT_EQ(Hero().bodyRenderer->SharedMaterial().texture, fighter_builder::HeroSkin(3));
}

TEST_F(LooksTest, TheEvolvedHeroCarriesOnTheDuel) {
  // The last model but one, so that this evolution reaches the end of the list and the button is
  // gone afterwards. It comes before MakeEvolutionDue, which reads it.
  Save().mainPlayerModelIndex = fighter_builder::ModelCount() - 2;
  MakeEvolutionDue();
  BootToFirstTurn();
  const Ref<Player> oldHero = Hero(), enemy = Enemy();
  HoldAds();
  ASSERT_TRUE(TapButton("Evolve"));
  ASSERT_TRUE(TapButton("AcceptAd"));
  ASSERT_TRUE(TapButton("AcceptAd"));
  PayAds();
  Evolution().NoThanks();
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  StepSeconds(1);

  const GameConfig& config = GameConfig::Ins();
  EXPECT_EQ(Levels(), std::pair(2, 2));
  EXPECT_EQ(Save().mainPlayerModelIndex, fighter_builder::ModelCount() - 1);
  // Evolving replaces the hero's object, so the old reference is empty, while the opponent must be
  // the same one as before.
  EXPECT_FALSE(oldHero);
  EXPECT_EQ(enemy, GameManager::Ins()->Enemy());
  EXPECT_EQ(Hero().currentHP, config.GetHpAtLevel(2));
  EXPECT_TRUE(ShowsText(std::to_string(config.GetHpAtLevel(2))));
  EXPECT_EQ(PowerBar::Ins()->currentMaxDame, config.GetDameAtLevel(2));
  EXPECT_FALSE(FindButton("Evolve"));
  EXPECT_TRUE(IsStageEmpty());
  ASSERT_TRUE(FightToResult());
  EXPECT_EQ(Save().currentLevel, 3);
  EXPECT_EQ(Save().keysGacha, 1);
}

// The button is there from the level's first frame: during the walk in, and during a challenge's preview.
TEST_F(LooksTest, AnEvolutionOpenedBeforeTheFirstTurnReturnsToTheDuel) {
  SwitchFruitGameOff();
  for (const int level : {2, 4}) {
    for (const char* answer : {"AcceptAd", "NoThanks"}) {
      SCOPED_TRACE(answer + std::to_string(level));
      Restart();
      // Each round starts from the first model and no counted wins, so that no skin offer gets in
      // the way of the evolution.
      Save().mainPlayerModelIndex = Save().currentStageProcess = 0;
      MakeEvolutionDue(level);
      BootInto();
      HoldAds();
      ASSERT_TRUE(TapButton("Evolve"));
      ASSERT_TRUE(TapButton(answer));
      PayAds();
      // Without this, the next round would run callbacks that belong to the game before the
      // restart.
      ads.clear();
      ASSERT_TRUE(Strike());
      EXPECT_TRUE(StepUntil([] { return !Enemy().IsMaxHP(); }));
    }
  }
}

TEST_F(LooksTest, AnOfferWithoutAPayingAdvertisementCanStillBeDeclined) {
  BootToFirstTurn();
  for (const platform::AdFill fill : {platform::AdFill::Skip, platform::AdFill::None}) {
    for (const char* view : {"UnlockSkin", "Evolution"}) {
      Ads().SetFill(fill);
      ViewManager::Ins()->Show(view);
      ASSERT_TRUE(TapButton("AcceptAd"));
      // Time for a payment that does not come; the view must still take a decline afterwards.
      StepSeconds(5);
      ASSERT_TRUE(TapButton("NoThanks")) << view;
      ASSERT_TRUE(StepUntil(IsHerosTurn)) << view;
    }
  }
  EXPECT_EQ(Levels(), std::pair(1, 1));
}

TEST_F(LooksTest, APaidLookSurvivesAKillDuringItsShow) {
  for (const char* view : {"UnlockSkin", "Evolution"}) {
    BootToFirstTurn();
    HoldAds();
    // Starts the skin round at 4, so that the 0 after the restart proves the reset was saved.
    // Comparing with a std::string compares the text, not two pointers.
    Save().currentStageProcess = view == std::string("UnlockSkin") ? 4 : 0;
    ViewManager::Ins()->Show(view);
    ASSERT_TRUE(TapButton("AcceptAd"));
    PayAds();
    ads.clear();
    // No frame runs between the payment and the kill, so the look and its levels must be saved
    // within the payment itself.
    KillAndRestart();
    EXPECT_EQ(Save().currentStageProcess, 0);
  }
  // Both looks raise power and health by one: 1 to 2 for the skin, then 2 to 3 for the evolution.
  EXPECT_EQ(Levels(), std::pair(3, 3));
  EXPECT_EQ(Save().mainPlayerSkinIndex, 1);
  EXPECT_EQ(Save().mainPlayerModelIndex, 1);
}

TEST_F(LooksTest, ANewWeaponRaisesItsOwnStatOnceAndGoesBack) {
  // Bare dialogs under the two names, written before Restart, give the weapon something to go back
  // to.
  for (const std::string name : {"Gacha", "LuckySpin"}) {
    content.Write("templates/UI/Dialogs/" + name + "Dialog.json",
                  R"({"template": "kit/screen", "Dialog": {"name": ")" + name + R"("}})");
  }
  Restart();
  BootToFirstTurn();
  int swordsTaken = 0;
  GameEvent::Ins()->OnGetWeaponUnlock.Add(GameEvent::Ins(), [&] { ++swordsTaken; });

  prize_rules::GrantNextWeapon(Save().currentIndexWeapon, Save().currentPowerLevel);
  GameManager::Ins()->ShowUnlockWeapon(true);
  StepSeconds(0.5);
  // Half a second in, the figure still stands at power level 1, although the sword has been
  // granted.
  EXPECT_TRUE(ShowsText(std::to_string(GameConfig::Ins().GetDameAtLevel(1))));
  StepSeconds(1.5);
  EXPECT_FALSE(FindButton("Collect"));
  ASSERT_TRUE(TapButton("Collect", 0.5));
  // A second collect by direct call must not report the sword again.
  DialogManager::Ins()->FindDialog<NewWeaponDialog>("NewWeapon")->BtnGetWeaponHandle();
  EXPECT_EQ(swordsTaken, 1);
  EXPECT_EQ(Levels(), std::pair(2, 1));
  EXPECT_TRUE(IsShowing("Gacha"));

  ShowResult(true, 100);
  prize_rules::GrantNextWeapon(Save().currentIndexSubWeapon, Save().currentMaxHpLevel);
  GameManager::Ins()->ShowUnlockShileWeapon(true);
  ASSERT_TRUE(StepUntil([] { return FindButton("Collect"); }));
  // The result makes way for the shield, and is back together with the wheel once the shield is
  // collected.
  EXPECT_FALSE(IsShowing("Result"));
  EXPECT_TRUE(ShowsText(std::to_string(GameConfig::Ins().GetHpAtLevel(2))));
  EXPECT_FALSE(ShowsText("POWER"));
  ASSERT_TRUE(TapButton("Collect"));
  EXPECT_TRUE(IsShowing("Result") && IsShowing("LuckySpin"));
  KillAndRestart();
  EXPECT_EQ(Levels(), std::pair(2, 2));
}

}  // namespace
}  // namespace edgewise::test
