/*
 * Plays the chest room through its buttons and reads the outcome from the save, the coins and a
 * count of ended visits. BootToRoom fixes the odds and the keys and starts the game in the room,
 * and OpenChests then spends a key for each chest. A visit has six chests, and chestOpened goes
 * back to 0 when it ends. Several tests kill the game partway to see which prizes, keys and
 * progress were already saved.
 */
#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "game/duel/weapon_stages.h"
#include "screen_test.h"
#include "screens/chests/gacha_dialog.h"

namespace edgewise::test {
namespace {

class ChestTest : public ScreenTest {
 protected:
  // The result of the search is dereferenced unchecked, so the dialog must exist by then.
  static GachaDialog& Room() { return *DialogManager::Ins()->FindDialog<GachaDialog>("Gacha"); }

  /// The room opens before the first duel. Its chests hold the sword at once, or all but never.
  void BootToRoom(int keys, bool holdsSword) {
    // The doubled braces are literal ones for fmt. With a billion against 1000, about one chest in
    // a million would miss the sword; with 0 the weapon entry has no weight at all.
    options.settingOverrides = {fmt::format(
        R"(GameConfig.gachaConfigs.gachaRateTimes=[{{"gachaRate": [{{"ratio": 1000}}, {{"typeItem": "WEAPON", "ratio": {}}}]}}])",
        holdsSword ? 1'000'000'000 : 0)};
    // The odds must be in the options before the restart, and the keys in the save before the game
    // boots.
    Restart();
    Save().keysGacha = keys;
    BootInto();
    GameEvent::Ins()->onGachaDone.Add(GameEvent::Ins(), [this] { ++visitsEnded; });
  }

  // A failed ASSERT leaves this helper but not the test that called it. Callers that must stop as
  // well wrap the call in ASSERT_NO_FATAL_FAILURE.
  void OpenChests(int count) {
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(TapButton("/Chest", 10)) << "chest " << Save().chestOpened + 1;
  }

  int visitsEnded = 0;
};

TEST_F(ChestTest, AnAdvertisementBuysThreeMoreChestsAndTheSixthEndsTheVisit) {
  BootToRoom(3, false);
  const std::int64_t before = Coins();
  OpenChests(3);
  EXPECT_FALSE(FindButton("/Chest"));
  ASSERT_TRUE(TapButton("KeysAd"));
  OpenChests(3);
  // Six chests at 10 coins each; with the weapon's ratio at 0 none of them held a sword.
  EXPECT_EQ(Coins(), before + 6 * 10);
  StepSeconds(2.8);
  EXPECT_FALSE(FindButton("KeysAd"));
  EXPECT_EQ(Room().payout->uiCurrency->valueText->GetText(), std::to_string(Coins()));
  EXPECT_EQ(visitsEnded, 0);
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(visitsEnded, 1);
  EXPECT_EQ(Save().chestOpened, 0);
}

TEST_F(ChestTest, ASwordKeepsItsLevelWhenTheGameIsKilledBeforeItsDialog) {
  BootToRoom(3, true);
  OpenChests(1);
  // Makes sure that the kill comes before the dialog, so that opening the chest alone must have
  // saved the sword.
  ASSERT_FALSE(IsShowing("NewWeapon"));
  KillAndRestart();
  EXPECT_EQ(Save().currentIndexWeapon, 1);
  EXPECT_EQ(Save().currentPowerLevel, 2);
}

TEST_F(ChestTest, SpareKeysOpenNoSeventhChestAndADelayedCloseSparesTheNextVisit) {
  BootToRoom(9, false);
  OpenChests(6);
  EXPECT_TRUE(TapButton("/Chest", 0));
  // Calls the handlers directly, past whatever the buttons would hold back. Nine keys less six
  // chests must still leave three.
  for (const Ref<GachaBoxItem>& chest : Room().Object().GetAllInChildren<GachaBoxItem>())
    chest->ClickOpenBox();
  EXPECT_EQ(Save().keysGacha, 3);

  // The sixth chest has already set the end of this visit going. The room is closed and shown
  // again at once, and the five seconds give a late close from the first visit time to strike the
  // second.
  Room().CloseBtnHandle();
  DialogManager::Ins()->Show("Gacha");
  StepSeconds(5);
  EXPECT_TRUE(FindButton("/Chest"));
  EXPECT_EQ(Save().gachaTimes, 2);
}

TEST_F(ChestTest, TheRoomWaitsForAWonSwordAndGivesOnlyOne) {
  BootToRoom(3, true);
  OpenChests(3);
  EXPECT_FALSE(FindButton("NoThanks"));
  // The button is absent, but its handler is called all the same: it must not end the visit while
  // the sword is still to be collected.
  Room().BtnNoThanksHandle();
  ASSERT_TRUE(TapButton("Collect"));
  EXPECT_EQ(visitsEnded, 0);
  EXPECT_EQ(Save().currentIndexWeapon, 1);
  ASSERT_TRUE(TapButton("NoThanks"));
  // A second call right after the tap must not count the visit twice.
  Room().BtnNoThanksHandle();
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(visitsEnded, 1);
}

TEST_F(ChestTest, ASwordFromTheLastChestEndsTheVisitAfterItsDialog) {
  // Five chests are already open, so the single one below is the sixth.
  Save().chestOpened = 5;
  BootToRoom(3, true);
  OpenChests(1);
  StepSeconds(5);
  EXPECT_EQ(visitsEnded, 0);
  ASSERT_TRUE(TapButton("Collect"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(visitsEnded, 1);
}

TEST_F(ChestTest, AHeroWithTheLastSwordFindsOnlyCoins) {
  // The index of the last model, past which a further sword would have nothing to point to.
  const int last = std::ssize(GameConfig::Ins().FindWeapon(WEAPON_TYPE::ZORORO)->models) - 1;
  Save().currentIndexWeapon = last;
  BootToRoom(6, true);
  OpenChests(6);
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Save().currentIndexWeapon, last);
}

// The sword is drawn by the first chest that may give it. A visit that a kill cuts short with three keys goes
// on at the next start without it; with fewer keys the start ends the visit as its "No thanks" would.
TEST_F(ChestTest, AVisitGivesOneSwordHoweverOftenTheGameIsKilled) {
  BootToRoom(3, true);
  ASSERT_NO_FATAL_FAILURE(OpenChests(1));
  ASSERT_TRUE(TapButton("Collect"));
  ASSERT_NO_FATAL_FAILURE(OpenChests(2));
  ASSERT_TRUE(TapButton("KeysAd"));
  // The kill has to wait until the three keys are in the save, since with fewer the next start
  // would end the visit.
  ASSERT_TRUE(StepUntil([] { return Save().keysGacha == 3; }));
  KillAndRestart();
  BootInto();
  const auto blade = [](const SceneObject& sword) {
    return sword.Find("Model/Mesh")->Get<MeshRenderer>()->mesh.get();
  };
  // Comparing mesh pointers tells which model is on show. Model 1 is the sword already won, so no
  // second one has been drawn for this visit.
  EXPECT_EQ(blade(*GameManager::Ins()->cameraReviewWeapon->currentWp),
            blade(*GameConfig::Ins().FindWeapon(WEAPON_TYPE::ZORORO)->ModelAt(1).weaponModel))
      << "the best prize is the sword that the visit gave";
  // One chest and two before the kill and three now make six, which ends the visit. It counts once
  // in gachaTimes despite the restart.
  ASSERT_NO_FATAL_FAILURE(OpenChests(3));
  EXPECT_EQ(Save().currentIndexWeapon, 1);
  EXPECT_FALSE(FindButton("/Chest"));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Save().gachaTimes, 1);

  // The next visit has a sword of its own, also when it is cut short with keys to spare.
  Save().keysGacha = 3;
  DialogManager::Ins()->Show("Gacha");
  ASSERT_NO_FATAL_FAILURE(OpenChests(1));
  ASSERT_TRUE(TapButton("Collect"));
  EXPECT_EQ(Save().currentIndexWeapon, 2);
  // One of the three keys is spent, and two are too few to go on with, so the start ends this
  // visit. Both keys stay for later.
  KillAndRestart();
  BootToFirstTurn();
  EXPECT_FALSE(IsShowing("Gacha"));
  EXPECT_EQ(Save().chestOpened, 0);
  EXPECT_EQ(Save().keysGacha, 2);
  Save().keysGacha = 3;
  DialogManager::Ins()->Show("Gacha");
  ASSERT_NO_FATAL_FAILURE(OpenChests(1));
  EXPECT_EQ(Save().currentIndexWeapon, 3);
  EXPECT_EQ(Save().gachaTimes, 3);
}

TEST_F(ChestTest, AVisitCutShortKeepsItsPrizesAndGoesOnWithTheChestsLeft) {
  BootToRoom(9, false);
  OpenChests(4);
  const std::int64_t coins = Coins();
  KillAndRestart();
  EXPECT_EQ(Coins(), coins);
  BootInto();
  // Four chests before the kill and two after it use up the six, and three of the nine keys
  // remain.
  OpenChests(2);
  EXPECT_TRUE(TapButton("/Chest", 0));
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  EXPECT_EQ(Save().keysGacha, 3);
  EXPECT_EQ(Save().gachaTimes, 1);
}

TEST_F(ChestTest, KeysBoughtAndAVisitClosedAreSavedAtOnce) {
  BootToRoom(3, false);
  OpenChests(3);
  ASSERT_TRUE(TapButton("KeysAd"));
  // The kill must not come before the advertisement has paid, or the check below would prove
  // nothing about saving.
  ASSERT_TRUE(StepUntil([] { return Save().keysGacha == 3; }));
  KillAndRestart();
  EXPECT_EQ(Save().keysGacha, 3) << "the advertisement's keys";

  BootInto();
  OpenChests(3);
  Save().keysGacha = 3;  // Spare keys for the next visit.
  ASSERT_TRUE(StepUntil(IsHerosTurn));
  KillAndRestart();
  EXPECT_EQ(Save().chestOpened, 0) << "the next visit has every chest";
}

TEST_F(ChestTest, AVisitCutShortWithTooFewKeysLeftIsOverAndTheNextHasEveryChest) {
  BootToRoom(3, false);
  OpenChests(2);
  KillAndRestart();
  BootInto();
  ASSERT_TRUE(StepUntil(IsHerosTurn)) << "one key opens no room";
  EXPECT_EQ(Save().keysGacha, 1);
  EXPECT_EQ(Save().chestOpened, 0);
}

}  // namespace
}  // namespace edgewise::test
