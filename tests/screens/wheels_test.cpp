/*
 * Spins both prize wheels, the lucky wheel and the free one that comes back after a wait, and
 * compares the saved holdings with the slot each wheel stopped on. Configuration overrides rig the
 * lucky wheel's tables, while moving the wall clock makes the free spin fall due. The tests then
 * interrupt the spins with duels, advertisements, restarts and kills, and expect each prize to be
 * paid once. Rigging restarts the game, so it comes before the boot and before the wheel is
 * opened.
 */
#include <fmt/format.h>

#include "screen_test.h"
#include "screens/wheels/wheel_dialog.h"

namespace edgewise::test {
namespace {

// The free wheel's wait, four hours in seconds: 14400.
constexpr double kWait = 4 * 3600;

/// A lucky wheel's table that all but always stops on one kind.
std::string TableFor(std::string_view winner) {
  // The winner weighs 1,000,000 and the other five rows 0. A comma goes before each row but the
  // first, which finds the string still empty.
  std::string rows;
  // The shield is not the first row, so that it has to be moved onto the top slot.
  for (const char* kind : {"CASH", "HP_BOOST", "TOP_REWARD", "CASH_X2", "POWER_BOOST", "DEFEND_BOOST"}) {
    rows += fmt::format(
        R"({}{{"typeItem": "{}", "icon": "icons/coin", "ratio": {}, "amountReward": 3, "isTopReward": {}}})",
        rows.empty() ? "" : ",", kind, kind == winner ? 1'000'000 : 0,
        std::string_view(kind) == "TOP_REWARD");
  }
  return "[" + rows + "]";
}

class WheelTest : public ScreenTest {
 protected:
  static WheelDialog& Wheel(const std::string& name) {
    return *DialogManager::Ins()->FindDialog<WheelDialog>(name);
  }

  /// Coins, then the four boosts, indexed by kind.
  static std::array<std::int64_t, 5> Holdings() {
    // The order must match the numeric values of the slot kinds, because SpinAndClaim casts a
    // slot's typeItem to an index: 0 is cashBoostItem, 1 the coins. A kind outside these five
    // makes its `at` call throw.
    return {Save().cashBoostItem, Coins(), Save().powerBoostItem, Save().defendBoostItem,
            Save().potionBoostItem};
  }

  // Finds the slot by geometry, as a player sees it, and not from the wheel's own itemChoose. The
  // two can therefore be checked against each other.
  static SlotSpinItem& UnderPointer(WheelDialog& wheel) {
    const auto distance = [&](const Ref<SlotSpinItem>& slot) {
      return glm::distance(slot->iconImg->Object().Position(), wheel.pointer->Position());
    };
    return **std::ranges::min_element(wheel.slotSpinItems, {}, distance);
  }

  // The first table serves the first spin of a showing, the second the spin after it. This
  // replaces all earlier overrides, and the restart lets the configuration be read again with
  // them.
  void RigLuckyWheel(std::string_view first, std::string_view second) {
    options.settingOverrides = {fmt::format(
        R"(GameConfig.luckySpinConfigs.luckySpinTimes=[{{"luckySpinRate": {}, "luckySpinRate1": {}}}])",
        TableFor(first), TableFor(second))};
    Restart();
  }

  void OpenLuckyWheel() {
    // Assigned at each opening, yet a showing is counted once: the test that opens the wheel twice
    // expects 2, not 3.
    GameEvent::Ins()->onEndSpin.Assign(GameEvent::Ins(), [this] { ++showingsEnded; });
    DialogManager::Ins()->Show("LuckySpin");
  }

  /// Spins, takes the prize with that button, and expects what the pointer shows.
  void SpinAndClaim(const std::string& name, const char* spinButton, const char* claimButton, int factor) {
    // Taken before the spin, so the comparison at the end covers everything that the spin and the
    // claim changed. A slot worth 3 claimed with factor 2 must raise its own entry by 6 and leave
    // the other four alone.
    auto expected = Holdings();
    ASSERT_TRUE(TapButton(spinButton));
    ASSERT_TRUE(StepUntil([] { return FindButton("Collect"); }));
    const SlotSpinItem& slot = UnderPointer(Wheel(name));
    expected.at(static_cast<int>(slot.currentSlot.typeItem)) += factor * slot.GetAmountReward();
    // The place is looked up once and tapped twice, because the first tap may take the button
    // away. The second tap must not pay again.
    const Vec2 claim = FindButton(claimButton).value();
    Tap(claim), Tap(claim);
    ASSERT_TRUE(StepUntil([] { return !IsShowing("DoubleReward"); }));
    EXPECT_EQ(Holdings(), expected);
    // A slot worth nothing would let the comparison above pass without any payment.
    EXPECT_GT(slot.GetAmountReward(), 0);
  }

  void BootToFreeWheel() {
    // Reaching the unlock level before the boot is what makes the free wheel open without a tap.
    Save().currentLevel = GameConfig::Ins().mmLuckySpinConfigs.levelUnlock;
    BootInto();
    ASSERT_TRUE(StepUntil([] { return FindButton("/Spin"); }));
  }

  int showingsEnded = 0;
};

TEST_F(WheelTest, TheLuckyWheelPaysTheSlotUnderItsPointerAndEndsAfterTwoSpins) {
  for (const auto& [first, second] :
       {std::pair{"CASH", "HP_BOOST"}, {"CASH_X2", "CASH"}, {"POWER_BOOST", "DEFEND_BOOST"}}) {
    RigLuckyWheel(first, second);
    BootToFirstTurn();
    // The fixture outlives the restart in RigLuckyWheel, so the count of the previous pair has to
    // be cleared.
    showingsEnded = 0;
    OpenLuckyWheel();
    SpinAndClaim("LuckySpin", "/Spin", "Collect", 1);
    // SpinAndClaim has checked the payment against the slot under the pointer; this checks that
    // the wheel's own choice is the rigged kind.
    EXPECT_EQ(EnumName(Wheel("LuckySpin").itemChoose->currentSlot.typeItem), std::string_view(first));
    SpinAndClaim("LuckySpin", "SpinAd", "DoubleAd", 2);
    EXPECT_EQ(EnumName(Wheel("LuckySpin").itemChoose->currentSlot.typeItem), std::string_view(second));
    // Nothing is tapped here: after its second spin the wheel closes without help.
    StepSeconds(4);
    EXPECT_FALSE(IsShowing("LuckySpin"));
    EXPECT_EQ(showingsEnded, 1);
  }
  // Three pairs of two spins, none of which won a shield, and each spin adds one.
  EXPECT_EQ(Save().luckySpinTimesGetWeapon, 6);
}

TEST_F(WheelTest, TheLastShieldGivesWayToCoinsOnTheSecondSpin) {
  RigLuckyWheel("TOP_REWARD", "TOP_REWARD");
  const int last = std::ssize(GameConfig::Ins().FindWeapon(WEAPON_TYPE::SHIELD)->models) - 1;
  // One step below the last model leaves exactly one shield to win.
  Save().currentIndexSubWeapon = last - 1;
  Save().luckySpinTimesGetWeapon = 4;
  BootToFirstTurn();
  OpenLuckyWheel();
  ASSERT_TRUE(TapButton("/Spin"));
  ASSERT_TRUE(StepUntil([] { return IsShowing("NewWeapon"); }));
  EXPECT_TRUE(UnderPointer(Wheel("LuckySpin")).Holds(SlotSpinType::TOP_REWARD));
  // Winning the shield clears the count of spins without one, which was set to 4 above.
  EXPECT_EQ(Save().luckySpinTimesGetWeapon, 0);
  ASSERT_TRUE(TapButton("Collect"));
  // The table still points at the shield, but none is left. SpinAndClaim passes only if the slot
  // now holds something that Holdings counts.
  SpinAndClaim("LuckySpin", "SpinAd", "Collect", 1);
  StepSeconds(4);

  // In a new showing the first spin, too, has to do without the shield.
  OpenLuckyWheel();
  SpinAndClaim("LuckySpin", "/Spin", "Collect", 1);
  SpinAndClaim("LuckySpin", "SpinAd", "Collect", 1);
  StepSeconds(4);
  EXPECT_EQ(Save().currentIndexSubWeapon, last);
  EXPECT_EQ(showingsEnded, 2);
}

TEST_F(WheelTest, AShieldOnTheSecondSpinEndsTheShowingAfterItsDialog) {
  RigLuckyWheel("HP_BOOST", "TOP_REWARD");
  BootToFirstTurn();
  OpenLuckyWheel();
  SpinAndClaim("LuckySpin", "/Spin", "Collect", 1);
  ASSERT_TRUE(TapButton("SpinAd"));
  ASSERT_TRUE(TapButton("Collect"));
  // Collecting the shield does not end the showing at once; the end follows within the next three
  // seconds.
  EXPECT_EQ(showingsEnded, 0);
  StepSeconds(3);
  EXPECT_FALSE(IsShowing("LuckySpin"));
  EXPECT_EQ(showingsEnded, 1);
}

TEST_F(WheelTest, TheFreeWheelPaysTheSlotUnderItsPointerAndAdvertisementsLeaveTheWaitAlone) {
  BootToFreeWheel();
  SpinAndClaim("MMLuckySpin", "/Spin", "DoubleAd", 2);
  // The moment from which the four hours run. Five advertisement spins must neither move it nor
  // hand the free spin back.
  const DateTime start = Save().timeMMLuckySpinCD;
  for (int spin = 0; spin < 5; ++spin) SpinAndClaim("MMLuckySpin", "SpinAd", "Collect", 1);
  EXPECT_EQ(Save().timeMMLuckySpinCD, start);
  EXPECT_FALSE(Save().isFreeSpin);
}

TEST_F(WheelTest, TheFreeSpinComesBackInTheOpenWheelAtTheResultAndAfterARestart) {
  BootToFreeWheel();
  ASSERT_TRUE(TapButton("/Spin"));
  StepSeconds(1.5);
  EXPECT_TRUE(ShowsText("Available in: 3:59:59"));
  ASSERT_TRUE(TapButton("Collect"));
  // The wheel is still open here, so it has to offer the free spin again without being reopened.
  Clock().ShiftWallClock(kWait);
  SpinAndClaim("MMLuckySpin", "/Spin", "Collect", 1);

  ASSERT_TRUE(TapButton("Close"));
  ASSERT_TRUE(Strike());
  // This time the wait ends during the duel, and the spin is claimed once the result shows.
  Clock().ShiftWallClock(kWait);
  ASSERT_TRUE(FightToResult());
  SpinAndClaim("MMLuckySpin", "/Spin", "Collect", 1);
  ASSERT_TRUE(TapButton("Close"));

  const auto held = Holdings();
  KillAndRestart();
  // Puts the clock at the moment the wait began, so all four hours lie ahead and the boot must not
  // open the wheel.
  Clock().ShiftWallClock((Save().timeMMLuckySpinCD - DateTime::UtcNow()).TotalSeconds());
  EXPECT_EQ(Holdings(), held);
  BootToFirstTurn();
  EXPECT_FALSE(IsShowing("MMLuckySpin"));

  Clock().ShiftWallClock(kWait);
  Restart();
  BootInto();
  ASSERT_TRUE(StepUntil([] { return FindButton("/Spin"); }));
  ASSERT_TRUE(TapButton("Close"));
  StepSeconds(3);
  EXPECT_FALSE(IsShowing("MMLuckySpin"));
  // Closing the wheel without spinning keeps the free spin, and the wheel does not open again by
  // itself.
  EXPECT_TRUE(Save().isFreeSpin);
}

TEST_F(WheelTest, AnAdvertisementSpinLeavesAFreeSpinThatCameDueMeanwhile) {
  BootToFreeWheel();
  ASSERT_TRUE(TapButton("/Spin"));
  ASSERT_TRUE(TapButton("Collect"));
  std::vector<Action> ads;
  // Keeps the payment callback instead of calling it, so the advertisement stays unfinished while
  // the wait runs out. The handler refers to the local list, which must live as long as requests
  // can come.
  GameEvent::Ins()->onShowRewardAds.Assign(GameEvent::Ins(),
                                           [&](Action pay, auto&&...) { ads.push_back(pay); });
  ASSERT_TRUE(TapButton("SpinAd"));
  ASSERT_EQ(ads.size(), 1u);
  Clock().ShiftWallClock(kWait);
  ASSERT_TRUE(StepUntil([] { return Save().isFreeSpin; }, 3));
  // The advertisement is paid only now, with a free spin already due. The spin it buys must not
  // use that one up.
  ads.front()();
  ASSERT_TRUE(StepUntil([] { return FindButton("Collect"); }));
  EXPECT_TRUE(Save().isFreeSpin);
}

TEST_F(WheelTest, AnOpenFreeWheelKeepsCountingWhenTheDuelUnderItEnds) {
  BootToFreeWheel();
  ASSERT_TRUE(TapButton("/Spin"));
  ASSERT_TRUE(TapButton("Collect"));
  // The result screen takes the in-game screen's place, as at a knock-out, and the wheel stays.
  ShowResult(true, 100);
  StepSeconds(1);
  ASSERT_TRUE(IsShowing("MMLuckySpin"));
  Clock().ShiftWallClock(kWait);
  EXPECT_TRUE(StepUntil([] { return FindButton("/Spin"); }, 3));
}

// The wait ends in the middle of a turn, or as its knock-out plays: the wheel would leave only its own
// buttons within reach while the duel went on under it.
TEST_F(WheelTest, AFreeSpinThatComesInMidDuelWaitsForTheResult) {
  for (const bool endsAtKnockOut : {false, true}) {
    SCOPED_TRACE(endsAtKnockOut ? "at the knock-out" : "in mid-turn");
    Restart();
    Save().currentLevel = GameConfig::Ins().mmLuckySpinConfigs.levelUnlock;
    Save().isFreeSpin = false;
    // Starts the wait now, so that the shift after the strike ends it at a chosen point of the
    // duel.
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    BootToFirstTurn();
    // With one point of health left, the next hit ends the fight.
    if (endsAtKnockOut) Enemy().currentHP = 1;
    ASSERT_TRUE(Strike());
    const auto isKnockedOut = [] { return GameManager::Ins()->currentState == GameState::EndFight; };
    // Only the knock-out case waits here; in the other the clock jumps right after the strike.
    ASSERT_TRUE(!endsAtKnockOut || StepUntil(isKnockedOut));
    Clock().ShiftWallClock(kWait);
    bool wasShownInDuel = false;
    // StepUntil asks this again and again while it steps, so even a brief appearance of the wheel
    // before the result is remembered.
    const auto turnOrResult = [&] {
      wasShownInDuel |= IsShowing("MMLuckySpin") && !IsShowing("Result");
      return IsHerosTurn() || IsShowing("Result");
    };
    while (StepUntil(turnOrResult, 60) && !IsShowing("Result")) ASSERT_TRUE(Strike());
    EXPECT_FALSE(wasShownInDuel);
    ASSERT_TRUE(IsShowing("Result"));
    EXPECT_TRUE(StepUntil([] { return FindButton("/Spin"); }));
  }
}

TEST_F(WheelTest, ASpinIsPaidWhenTheAppEndsOrTheOtherWheelGetsInItsWay) {
  RigLuckyWheel("HP_BOOST", "HP_BOOST");
  BootToFreeWheel();
  auto expected = Holdings();
  const auto expectPrizeOf = [&](const std::string& name) {
    const SlotSpinItem& slot = *Wheel(name).itemChoose;
    expected.at(static_cast<int>(slot.currentSlot.typeItem)) += slot.GetAmountReward();
  };
  ASSERT_TRUE(TapButton("/Spin"));
  OpenLuckyWheel();
  ASSERT_TRUE(TapButton("/Spin"));
  // The prize is already chosen when the wheel starts to turn, so both can be read before either
  // wheel stops.
  expectPrizeOf("MMLuckySpin"), expectPrizeOf("LuckySpin");
  StepSeconds(8);
  // One tap has to leave both prizes paid, though the two wheels turned at the same time.
  ASSERT_TRUE(TapButton("Collect"));
  EXPECT_EQ(Holdings(), expected);

  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(TapButton("SpinAd"));
  // Reading itemChoose before the advertisement is over could still give the previous spin's slot.
  ASSERT_TRUE(StepUntil([] { return !Wheel("MMLuckySpin").adsField->IsActiveSelf(); }));
  expectPrizeOf("MMLuckySpin");
  // The wheel is left unclaimed, and the restart alone has to see to the payment.
  Restart();
  EXPECT_EQ(Holdings(), expected);
}

// Each wheel is killed while it turns and while the doubling is offered; the shield is won in mid-turn.
TEST_F(WheelTest, AKilledSpinStaysSpentAndItsPrizeIsPaidOnce) {
  struct Case {
    const char* wheel;
    const char* rigged;
    bool killsInMidTurn;
  };
  for (const auto& [wheel, rigged, killsInMidTurn] : {Case{"MMLuckySpin", "CASH", true},
                                                      {"MMLuckySpin", "CASH", false},
                                                      {"LuckySpin", "HP_BOOST", true},
                                                      {"LuckySpin", "CASH", false},
                                                      {"LuckySpin", "TOP_REWARD", true}}) {
    const bool isFreeWheel = wheel == std::string_view("MMLuckySpin");
    RigLuckyWheel(rigged, rigged);
    if (isFreeWheel) {
      // The save carries over from one case to the next, and the case before may have spent the
      // free spin.
      Save().isFreeSpin = true;
      BootToFreeWheel();
    } else {
      BootToFirstTurn();
      OpenLuckyWheel();
    }
    auto expected = Holdings();
    const int shield = Save().currentIndexSubWeapon, missedShields = Save().luckySpinTimesGetWeapon;
    const int claimed = Save().lastClaimStarIndex, showings = Save().luckySpinShowTimes;
    ASSERT_TRUE(TapButton("/Spin"));
    // For a kill in mid-turn the condition holds at once, and the wheel gets one second of turning
    // instead.
    ASSERT_TRUE(StepUntil([&] { return killsInMidTurn || FindButton("Collect"); }));
    StepSeconds(killsInMidTurn ? 1 : 0);
    const SlotSpinItem& slot = *Wheel(wheel).itemChoose;
    // Copied, like the amount below, because the slot belongs to the running game and must not be
    // read after the kill.
    const bool isShield = slot.Holds(SlotSpinType::TOP_REWARD);
    if (!isShield) expected.at(static_cast<int>(slot.currentSlot.typeItem)) += slot.GetAmountReward();

    // The first run has to pay what the kill left open; the second must add nothing.
    for (int run = 0; run < 2; ++run) {
      KillAndRestart();
      BootInto();
      EXPECT_EQ(Holdings(), expected) << wheel << " " << rigged;
      // The flag counts as 0 or 1, so the index moves up by one only for a shield.
      EXPECT_EQ(Save().currentIndexSubWeapon, shield + isShield) << rigged;
    }
    if (isFreeWheel) {
      EXPECT_FALSE(Save().isFreeSpin);
      // A kill does not give the spent free spin back.
      EXPECT_FALSE(StepUntil([] { return FindButton("/Spin"); }, 5));
    } else {
      EXPECT_EQ(Save().lastClaimStarIndex, claimed + 1) << "claimed by the first spin, " << rigged;
      EXPECT_EQ(Save().luckySpinShowTimes, showings + 1) << rigged;
      // A shield resets the count, and another prize raises it by one, once despite two restarts.
      EXPECT_EQ(Save().luckySpinTimesGetWeapon, isShield ? 0 : missedShields + 1) << rigged;
    }
    Restart();
  }
}

TEST_F(WheelTest, BadTablesAreRefusedByRow) {
  // Each bad setting is paired with a part of the message it must cause. In the first, index 2 is
  // the TOP_REWARD row of TableFor; in the fourth, index 1 is the row with the negative ratio.
  const std::pair<std::string, const char*> cases[] = {
      {"mmLuckySpinConfigs.mmLuckySpinRate=" + TableFor("CASH"), "mmLuckySpinRate[2]"},
      {R"(luckySpinConfigs.luckySpinTimes=[{"luckySpinRate": )" + TableFor("CASH") + "}]", "luckySpinRate1"},
      {R"(gachaConfigs.gachaRateTimes=[{"gachaRate": [{"ratio": 1}]}])", "gachaRateTimes[0]"},
      {R"(gachaConfigs.gachaRateTimes=[{"gachaRate": [{"ratio": 1}, {"ratio": -1}]}])", "gachaRate[1]"},
      {"initHPUpgradePrice=19", "coin prize"}};
  for (const auto& [setting, complaint] : cases) {
    options.settingOverrides = {"GameConfig." + setting};
    try {
      Restart();
      // The table may be refused during the restart or at this first use; the failure below is
      // reached only if neither throws.
      GameConfig::Ins();
      ADD_FAILURE() << setting;
    } catch (const std::exception& error) {
      EXPECT_TRUE(std::string_view(error.what()).find(complaint) != std::string_view::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace edgewise::test
