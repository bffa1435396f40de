/*
 * Boots the game with its real services and compares what reaches the analytics channels named
 * game, social and cloud, then tests the cloud features. TakeEvents turns a channel's file into
 * lines of text and deletes the file, so a comparison covers what arrived since the previous one.
 * The cloud is played by cloud.json, which has to be in place before the Launch that is to see it.
 * Log counts run on across launches within a test, so later expectations include earlier runs.
 */
#include "core/records/basic_user_data.h"
#include "platform/preferences.h"
#include "services/analytics/tracking_manager.h"
#include "services/cloud/game_rating.h"
#include "services/services_test.h"

namespace edgewise::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Analytics = ServicesTest;
using Cloud = ServicesTest;

// The rows share one run of the game, so their order matters: the boot row must come first to take
// the start events left by Launch, and the row that requests quitting must come last.
TEST_F(Analytics, EachEventReachesTheThreeServices) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing. Some rows ignore the
    // manager and act on ProfileProgress or the engine instead, which shows that those raise the
    // events themselves.
    void (*send)(TrackingManager&);
    Lines game, social, cloud;
  };
  // Parameters stand in alphabetical order, since nlohmann::json keeps object keys sorted. Numbers
  // keep their JSON form: the level 12 is printed as 12, while the amount 50 is a floating-point
  // value and is printed as 50.0.
  const Case cases[] = {
      {[](TrackingManager&) { /* The boot. */ },
       {"progression game status=start"},
       {"activation activate", "custom Start App"},
       {"userProperty store value=gplay", "setting sessionTimeout seconds=1800"}},
      {[](TrackingManager& t) { t.sendTrackingLevelStart(12); },
       {"design level_played_12 value=1", "progression game status=start step=level_12"},
       {"custom level_played_12 valueToSum=1", "custom Level Start level=12"},
       {"custom level_played_12 value=1", "custom level_start character=main level=12"}},
      {[](TrackingManager&) { Engine::Local<ProfileProgress>().onLevelComplete(3); },
       {"design level_achieved_3 value=1", "progression game status=complete step=level_3"},
       {"custom level_achieved_3 valueToSum=1", "custom fb_mobile_level_achieved fb_level=3"},
       {"custom level_achieved_3 value=1", "custom level_up character=main level=3"}},
      {[](TrackingManager& t) { t.sendTrackingLevelFailed(4); },
       {"design level_failed_4", "progression game status=fail step=level_4"},
       {"custom level_failed_4", "custom Level Fail level=4"},
       {"custom level_failed_4", "custom level_end character=main level=4"}},
      {[](TrackingManager& t) { t.sendTrackingCurrencyEarn("Coin", 50, "Level", "Win"); },
       {"resource source amount=50.0 currency=Coin itemId=Win itemType=Level"},
       {"custom Currency Earned name=(singleton) TrackingManager value=50.0"},
       {"custom currency_earn currency_name=Coin value=50.0"}},
      {[](TrackingManager& t) { t.sendTrackingCurrencySpent("Coin", 20, "Upgrade", "Hp"); },
       {"resource sink amount=20.0 currency=Coin itemId=Hp itemType=Upgrade"},
       {"custom Currency Spent name=(singleton) TrackingManager value=20.0"},
       {"custom currency_spend currency_name=Coin value=20.0"}},
      {[](TrackingManager& t) { t.sendTrackingAdsInter(); },
       {"ad show adType=interstitial placement=P sdk=S"},
       {"custom ad_shown_interstitial ad_sdk=S placement=P"},
       {"custom ad_shown_interstitial ad_sdk=S placement=P"}},
      {[](TrackingManager& t) { t.sendTrackingAdsRewardedShown(); },
       {"ad show adType=rewardedVideo placement=P sdk=S"},
       {"custom rewarded_shown ad_item=I ad_sdk=S placement=P"},
       {"custom rewarded_shown ad_item=I ad_sdk=S placement=P"}},
      {[](TrackingManager& t) { t.sendTrackingAdsRewarded(); },
       {"ad rewardReceived adType=rewardedVideo placement=P sdk=S"},
       {"custom rewarded_reward ad_item=I ad_sdk=S placement=P"},
       {"custom rewarded_reward ad_item=I ad_sdk=S placement=P"}},
      {[](TrackingManager&) { Engine::Local<ProfileProgress>().onStageUp(2, 5); },
       {"design stage_achieved_2_5 value=1"},
       {"custom stage_achieved_2_5 valueToSum=1"},
       {"custom stage_achieved_2_5 value=1"}},
      {[](TrackingManager& t) { t.sendTrackingAdsBannerNoFill(); },
       {"design banner_no_fill value=1"},
       {"custom banner_no_fill valueToSum=1"},
       {"custom banner_no_fill value=1"}},
      {[](TrackingManager& t) { t.sendTracking("Big Win", "Gold Chest"); },
       {"design Big Win_Gold Chest value=1"},
       {"custom Big Win_Gold Chest valueToSum=1"},
       {"custom big_win_gold_chest value=1"}},
      {[](TrackingManager&) { Engine::Current().RequestQuit(); },
       {"progression Game End status=complete"},
       {"custom End Game"},
       {}},
  };

  Launch();
  TrackingManager& tracking = *TrackingManager::Ins();
  // These three fields supply the ad rows with sdk=S, placement=P and ad_item=I. The item is
  // expected in the rewarded rows but not in the interstitial one.
  tracking.CurrentAdSdk = "S";
  tracking.CurrentAdPlacement = "P";
  tracking.CurrentAdItem = "I";
  for (const Case& row : cases) {
    row.send(tracking);
    // Stepping between sending and reading lets an event that goes out with the next step still
    // count for its own row.
    Step();
    // The three channels are emptied for every row, even where nothing is expected, as in the
    // cloud column of the last row. An unexpected event therefore fails the row that caused it and
    // does not spill into the next.
    EXPECT_EQ(TakeEvents("game"), row.game);
    EXPECT_EQ(TakeEvents("social"), row.social);
    EXPECT_EQ(TakeEvents("cloud"), row.cloud);
  }
}

// There is no Launch here, so the two events are sent before InitTracking. The plain one reaches
// the game channel alone, ahead of its start event; the scheduled one is held and follows the
// social start events.
TEST_F(Analytics, AServiceThatHasNotStartedMissesAllButScheduledEvents) {
  TrackingManager& tracking = *TrackingManager::Ins();
  tracking.sendTracking("early");
  tracking.sendTrackingSocialCustom("waits");
  Step(10);
  tracking.InitTracking();
  Step(10);
  EXPECT_THAT(TakeEvents("game"), ElementsAre("design early", "progression game status=start"));
  EXPECT_THAT(TakeEvents("social"), ElementsAre("activation activate", "custom Start App", "custom waits"));
  EXPECT_THAT(TakeEvents("cloud"), IsEmpty());
}

// Three launches share the preferences. The first stores version 1.2, the second comes too early
// to fetch the changed file, and the third fetches it and still finds 1.2 stored.
TEST_F(Cloud, RemoteValuesAreKeptAndFetchedAgainAfterTwelveHours) {
  device->files->Replace("cloud.json", R"({"values": {"force_update": "true", "latest_version": "1.2"}})");
  Launch();
  EXPECT_EQ(device->preferences->GetString("latest_version"), "1.2");
  // The value "true" in lower case fails the validation; the third launch passes with "True".
  EXPECT_EQ(TimesLogged("KELDO - ValidateForceUpdate FAILED"), 1);

  // A key that the cloud no longer has keeps the value of the last launch.
  device->files->Replace("cloud.json", R"({"values": {"force_update": "True"}})");
  Launch();
  // The file already says "True", but less than twelve hours have passed, so this launch still
  // works with the old value and fails a second time.
  EXPECT_EQ(TimesLogged("KELDO - ValidateForceUpdate FAILED"), 2);
  // Exactly twelve hours, 43,200 seconds, are enough for a new fetch.
  Clock().ShiftWallClock(12 * 3600);
  Launch();
  // The line joins the app version 1.0.0, the newly fetched "True" and the 1.2 kept from the first
  // launch.
  EXPECT_EQ(TimesLogged("KELDO - ValidateForceUpdate 1.0.0|True|1.2"), 1);
  EXPECT_EQ(TimesLogged("KELDO - ValidateForceUpdate FAILED"), 2);
}

TEST_F(Cloud, MessagesAreLoggedAndTheTokenIsNot) {
  device->files->Replace("cloud.json",
                         R"({"messages": [{"topic": "Generic", "title": "Hi", "data": {"a": "b"}}]})");
  Launch();
  // The matcher compares whole log lines. The token line must end right after its colon and space,
  // so a line with the token appended would not match.
  EXPECT_THAT(logged, testing::IsSupersetOf({"Received a new message", "title: Hi", "data:", "  a: b",
                                             "Received Registration Token: ", "SubscribeAsync completed"}));
}

TEST_F(Cloud, AnUnavailablePlatformStartsNothing) {
  device->files->Replace("cloud.json", R"({"available": false})");
  Launch();
  // With the platform available, this call yields two cloud lines, as the table in the first test
  // shows. Here it must leave none.
  TrackingManager::Ins()->sendTrackingLevelStart(1);
  EXPECT_EQ(TimesLogged("could not be resolved: UnavailableDisabled"), 1);
  EXPECT_EQ(TimesLogged("Fetching data..."), 0);
  EXPECT_THAT(TakeEvents("cloud"), IsEmpty());
}

TEST_F(Cloud, RatingOpensTheStorePage) {
  GameRating::Show();
  // Only the end of the link is compared, so the test holds whatever store address precedes the
  // game's id.
  EXPECT_THAT(platform::FixedDeviceOf(*device).openedLinks,
              ElementsAre(testing::EndsWith("games.edgewise.duel")));
}

}  // namespace
}  // namespace edgewise::test
