/*
 * Tests the settings, confirm and rating dialogs and the timers, with taps and time steps in place
 * of a player and a clock. The dialog tests tap a button again to see that an answer counts once,
 * or kill the game to see what was saved. The timer tests read the wall clock, which one of them
 * shifts by hours.
 */
#include "core/audio/music_controller.h"
#include "platform/device.h"
#include "screen_test.h"
#include "screens/countdowns/time_counter.h"
#include "screens/dialogs/confirm_dialog.h"

namespace edgewise::test {
namespace {

using DialogsTest = ScreenTest;

TEST_F(DialogsTest, SettingsApplyAtOnceAndSurviveAKill) {
  const auto expectOnlySoundIsOn = [] {
    EXPECT_FALSE(MusicController::Ins()->IsMusicOn());
    EXPECT_TRUE(MusicController::Ins()->IsSfxOn());
    EXPECT_FALSE(HapticManager::Ins()->IsHapticAvailable);
  };
  BootToFirstTurn();
  // Sound is tapped twice and ends up on again, while Music and Vibration are tapped once and end
  // up off.
  for (const char* button : {"Settings", "Music", "Sound", "Vibration", "Sound", "Close"})
    ASSERT_TRUE(TapButton(button)) << button;
  expectOnlySoundIsOn();
  KillAndRestart();
  BootInto();
  expectOnlySoundIsOn();
}

TEST_F(DialogsTest, AConfirmBoxAnswersOnce) {
  BootToFirstTurn();
  int answers = 0;
  ConfirmDialog::Show("Hello", "A message", [&](ConfirmDialog&) { ++answers; });
  StepSeconds(0.5);
  EXPECT_TRUE(ShowsText("OK"));
  EXPECT_FALSE(FindButton("/No"));
  // The position is kept because the first tap may take the button away; the second tap then lands
  // on the same spot.
  const Vec2 yes = FindButton("/Yes").value();
  Tap(yes);
  Tap(yes);
  EXPECT_EQ(answers, 1);
}

TEST_F(DialogsTest, OnlyAGoodRatingOpensTheStoreAndOnlyOnce) {
  for (const auto& [star, links] : {std::pair{"Star3", 0u}, {"Star4", 1u}}) {
    Save().isRated = false;
    BootToFirstTurn();
    DialogManager::Ins()->Show("Rating");
    StepSeconds(1);
    ASSERT_TRUE(TapButton(star));
    const Vec2 rate = FindButton("Rate").value();
    Tap(rate);
    Tap(rate);
    EXPECT_EQ(platform::FixedDeviceOf(*device).openedLinks.size(), links);
    KillAndRestart();
    EXPECT_TRUE(Save().isRated);
  }
}

TEST_F(DialogsTest, TimersCountUpAndDownToMidnight) {
  TimeCounter& timers = *TimeCounter::Ins();
  timers.TimeStart("Up", TimeCounter::TimeDefine::Time_Inscrease);
  int toMidnight = 0;
  timers.TimeStart("Day", TimeCounter::TimeDefine::Time_Count_New_Day).OnTimeChange = [&](int left) {
    toMidnight = left;
  };
  // Half a second past the third keeps the expected "3" clear of a rounding edge.
  StepSeconds(3.5);
  EXPECT_EQ(timers.GetTime("Up"), "3");
  // The time of day and the seconds left must add up to a whole day, give or take two seconds.
  EXPECT_NEAR(DateTime::UtcNow().TimeOfDay().TotalSeconds() + toMidnight, 86'400, 2);
}

TEST_F(DialogsTest, ACountdownFollowsTheWallClockAndCanBeStoppedByItsOwnEnd) {
  TimeCounter& timers = *TimeCounter::Ins();
  int ends = 0;
  const Action onEnd = [&] {
    ++ends;
    timers.StopTimeCount("Wait");
  };
  const DateTime start = DateTime::UtcNow();
  Step();
  timers.TimeDecreaseStart("Wait", start, 30, onEnd);
  // Just under 30 hours are left, and the text leaves out the full day: 29:59:59 shows as 5:59:59.
  EXPECT_EQ(timers.GetTime("Wait"), "5:59:59");
  Clock().ShiftWallClock(TimeSpan::FromHours(30).TotalSeconds());
  StepSeconds(3);
  EXPECT_EQ(ends, 1);
  // This countdown is over before it starts, so its end is called within TimeDecreaseStart, with
  // no step in between. The callback stops the very timer that is calling it.
  timers.TimeDecreaseStart("Wait", start, 30, onEnd);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace edgewise::test
