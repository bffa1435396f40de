/*
 * Drives the headless platform's services by a simulated clock instead of real waiting. The
 * fixture keeps one temporary folder under every Platform it builds, so a relaunch knows only what
 * the folder holds. Answers and events are looked for after a Poll, so tests let time pass, if
 * only zero seconds, between a call and its check. A test sets up a launch by writing cloud.json,
 * a cache or a plan into the folder before it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/notifications.h"
#include "platform/placeholder_ads.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace edgewise::platform {
namespace {

using enum AdEvent;
using Json = nlohmann::json;
using testing::ElementsAre;

constexpr double kHour = 3600;

class ServicesTest : public testing::Test {
 protected:
  // The clock moves before the poll, so that whatever has fallen due is delivered within the same
  // call. Pass(0) polls without moving time.
  void Pass(double seconds) {
    SimulatedClockOf(platform).Advance(seconds);
    platform.Poll();
  }

  // The old platform must go before the new one is made, because a data folder takes one game at a
  // time. The shift is applied after construction, so the platform opens its files at the
  // unshifted time.
  void Relaunch(double wallClockShift = 0) {
    platform = {};
    platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
    SimulatedClockOf(platform).ShiftWallClock(wallClockShift);
  }

  // The listener is set after the first poll, so adEvents holds nothing from the start itself.
  PlaceholderAds& StartAds() {
    PlaceholderAds& ads = *PlaceholderAdsOf(platform);
    ads.Start("key");
    Pass(0);
    ads.SetListener([this](AdEvent event) { adEvents.push_back(event); });
    return ads;
  }

  // Call it once per launch, as the check for "default" holds only until Activate: fetched values
  // stay hidden before that. A cached answer up to 12 hours old will do.
  std::string FetchVersion() {
    RemoteConfig& config = platform.cloud->Config();
    config.SetDefaults({{"version", "default"}});
    config.Fetch(12 * kHour, {});
    Pass(0);
    EXPECT_EQ(config.GetString("version"), "default");
    config.Activate();
    return config.GetString("version");
  }

  // Declared first, since the platform's initializer needs its path and the folder must outlive
  // the platform.
  test::TempFolder folder;
  test::CapturedLog log;
  Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path()});
  std::vector<AdEvent> adEvents;
};

TEST_F(ServicesTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
  const struct {
    const char* name;
    void (*interfere)(PlaceholderAds&);
    std::vector<AdEvent> expected;
  } kCases[] = {
      {"watched", [](PlaceholderAds&) {}, {RewardedOpened, RewardedEnded, RewardedPaid, RewardedClosed}},
      {"closed", [](PlaceholderAds& ads) { ads.Close(); }, {RewardedOpened, RewardedClosed}},
      {"skipped", [](PlaceholderAds& ads) { ads.SetFill(AdFill::Skip); }, {RewardedOpened, RewardedClosed}},
      {"in the background", [](PlaceholderAds& ads) { ads.SetAppPaused(true); }, {RewardedOpened}},
  };
  // Each case steps in one second after the video opens. The 60 seconds that follow outlast it,
  // unless the app is paused, in which case no further event comes.
  for (const auto& [name, interfere, expected] : kCases) {
    Relaunch();
    adEvents.clear();
    PlaceholderAds& ads = StartAds();
    ads.ShowRewarded();
    // Asking again while a video is open adds no second RewardedOpened.
    ads.ShowRewarded();
    Pass(1);
    interfere(ads);
    Pass(60);
    EXPECT_EQ(adEvents, expected) << name;
    EXPECT_EQ(ads.Panel().has_value(), expected.back() != RewardedClosed) << name;
  }
}

TEST_F(ServicesTest, AnInterstitialNeedsALoadAndNothingShowsWithoutFill) {
  PlaceholderAds& ads = StartAds();
  // One load for two requests: the first show uses it up, so the second adds no events to the list
  // checked below.
  ads.LoadInterstitial();
  ads.LoadBanner();
  for (int request = 0; request < 2; ++request) {
    ads.ShowInterstitial();
    Pass(PlaceholderAds::kInterstitialSeconds);
  }
  EXPECT_TRUE(ads.ShowsBanner());
  EXPECT_THAT(ads.AdsInformation(), testing::HasSubstr("~~~1~~~{"));

  ads.SetFill(AdFill::None);
  ads.LoadInterstitial();
  ads.ShowInterstitial();
  // Without fill the interstitial stays silent, while the rewarded video answers
  // RewardedUnavailable, so that a waiting player can be told.
  ads.ShowRewarded();
  Pass(60);
  EXPECT_FALSE(ads.ShowsBanner());
  EXPECT_THAT(adEvents,
              ElementsAre(InterstitialOpened, InterstitialPaid, InterstitialClosed, RewardedUnavailable));
}

TEST_F(ServicesTest, AnalyticsAreJsonLinesOfBoundedSize) {
  // The library sorts object keys, so "note" precedes "number" though it was given second. The
  // line break in the note stays escaped, which keeps the record on one line.
  platform.gameAnalytics->Log({"level", {{"number", 12}, {"note", "a\nb"}}, AnalyticsEvent::Kind::Design});
  EXPECT_EQ(
      platform.files->Read("analytics/game.jsonl"),
      R"({"kind":"design","name":"level","parameters":{"note":"a\nb","number":12},"time":1767268800000})"
      "\n");
  // Some 2 MB of names in all, and each file must still keep to the limit.
  for (int i = 0; i < 200; ++i) platform.gameAnalytics->Log({std::string(10'000, 'x')});
  for (const char* name : {"analytics/game.jsonl", "analytics/game.old.jsonl"}) {
    EXPECT_LE(platform.files->Size(name).value(), kAnalyticsFileLimit);
  }
}

TEST_F(ServicesTest, RemoteValuesAreCachedAcrossLaunchesUnlessTheClockWentBack) {
  // The first fetch is 11 hours old at the second launch, so "1" is reused. By the third it is
  // past 12 hours, and "3" is fetched. At the fourth the cache lies in the future, so its age
  // means nothing.
  const std::pair<double, const char*> kLaunches[] = {{0, "1"}, {11, "1"}, {13, "3"}, {-9000, "4"}};
  int version = 0;
  for (const auto& [hours, expected] : kLaunches) {
    // The number rises with each launch, so the value read tells which launch fetched it.
    folder.Write("cloud.json", Json{{"values", {{"version", ++version}}}}.dump());
    Relaunch(hours * kHour);
    EXPECT_EQ(FetchVersion(), expected) << hours;
  }
}

TEST_F(ServicesTest, MessagesOfTheSubscribedTopicArriveAfterTheCall) {
  folder.Write("cloud.json",
               R"({"messages": [{"topic": "Other", "title": "No"}, {"topic": "News", "title": "Yes"}]})");
  std::vector<std::string> titles;
  CloudMessaging& messaging = platform.cloud->Messaging();
  messaging.SetListener([&](const CloudMessage& message) { titles.push_back(message.notification->title); },
                        {});
  messaging.Subscribe("News", {});
  EXPECT_TRUE(titles.empty());
  for (int frame = 0; frame < 3; ++frame) Pass(0);
  EXPECT_THAT(titles, ElementsAre("Yes"));
}

TEST_F(ServicesTest, DamagedFilesOnlyMakeTheirServiceFail) {
  // Each text goes into all three files, but the fault named beside it is what the reminders' file
  // reports. The last one is valid JSON whose fields have the wrong types.
  const std::pair<const char*, const char*> kDamages[] = {
      {"", "it is not JSON"},
      {"\xff{", "it is not JSON"},
      {"[1]", "entry 1 has no whole number \"id\""},
      {R"({"available": 3, "values": 4, "fetchUtcTicks": "x"})", "it holds no list"},
  };
  // Reminders that are dropped are told even so.
  const test::LogSwitchedOff quiet;
  for (const auto& [noise, fault] : kDamages) {
    for (const char* name : {"cloud.json", "cloud_cache.json", "notifications.json"})
      folder.Write(name, noise);
    Relaunch();
    EXPECT_THAT(log.Text(), testing::HasSubstr((folder.Path() / "notifications.json").string() +
                                               " is damaged: " + fault + "; it is kept as damaged/"));
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("json.exception")));
    std::optional<CloudStatus> status;
    // The status is read only after FetchVersion has polled, which lets the answer arrive.
    platform.cloud->CheckDependencies([&](CloudStatus found) { status = found; });
    EXPECT_EQ(FetchVersion(), "default");
    EXPECT_EQ(platform.cloud->Config().LastFetch().status, FetchInfo::Status::Failure);
    EXPECT_EQ(status, CloudStatus::UnavailableOther);
  }
}

TEST_F(ServicesTest, TheNotificationPlanOutlivesTheLaunch) {
  platform.notifications->Schedule({.id = 1, .text = "Cancelled"});
  platform.notifications->Schedule({.id = 2, .text = "Replaced"});
  platform.notifications->Schedule({.id = 2, .delayMs = 5000, .text = "Come back"});
  Relaunch();
  // Cancelling after the relaunch works only if the plan was read back from the file.
  platform.notifications->Cancel(1);
  const Json plan = Json::parse(platform.files->Read("notifications.json").value());
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0]["text"], "Come back");
  // The simulated start of 1767268800000 ms plus the delay of 5000.
  EXPECT_EQ(plan[0]["due"], 1767268805000);
}

}  // namespace
}  // namespace edgewise::platform
