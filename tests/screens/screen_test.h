/*
 * Drives a booted game for the screen tests: it reads and sets the saved coins, waits for the
 * hero's turn and strikes by tapping a button. The waiting helpers step the game and report
 * whether the awaited state came, so a whole fight is a loop of strikes until the result shows.
 */
#pragma once

#include "core/economy/user_currency.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "platform/placeholder_ads.h"
#include "support/game_test.h"

namespace edgewise::test {

/// Plays the real game through its screens.
class ScreenTest : public GameTest {
 protected:
  static UserSaveData& Save() { return *UserSaveData::Ins(); }
  static std::int64_t Coins() { return static_cast<std::int64_t>(UserCurrency::Ins()->Cash().Value()); }
  // The wallet is given a difference, not a total: going from 30 coins to 5 adds -25.
  static void SetCoins(double coins) { UserCurrency::Ins()->Cash().AddValue(coins - Coins(), true); }
  static Player& Hero() { return *GameManager::Ins()->Hero(); }
  static Player& Enemy() { return *GameManager::Ins()->Enemy(); }
  static bool IsHerosTurn() { return PowerBar::Ins()->IsWaitingForTap() && FindButton("TapToFight"); }
  platform::PlaceholderAds& Ads() { return *platform::PlaceholderAdsOf(*device); }

  // A failed assertion ends only this helper; the calling test goes on.
  void BootToFirstTurn() {
    BootInto();
    ASSERT_TRUE(StepUntil(IsHerosTurn));
    StepSeconds(0.5);
  }

  /// Waits for the hero's turn, and stops the power bar near that place.
  [[nodiscard]] bool Strike(float place = 0.5f) {
    if (!StepUntil(IsHerosTurn)) return false;
    Step(2);
    // Set after the steps and right before the tap, so that the bar has no frame in which to move
    // on.
    PowerBar::Ins()->dollyCart->position = place;
    return TapButton("TapToFight");
  }

  [[nodiscard]] bool FightToResult(float place = 0.5f) {
    // The loop also ends when neither state comes within the limit of 60, and then the result is
    // false.
    while (StepUntil([] { return IsHerosTurn() || IsShowing("Result"); }, 60) && !IsShowing("Result")) {
      if (!Strike(place)) return false;
    }
    return IsShowing("Result");
  }

  static void ShowResult(bool isWin, std::int64_t reward) {
    ViewManager::Ins()->ShowWithParams("Result", {isWin, reward, 3});
  }
};

}  // namespace edgewise::test
