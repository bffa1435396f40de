/*
 * Plays placeholder advertisements through the mediation layer and checks what they do to the
 * game: its clock, sound, input, rewards and the events and logs sent out. The fixture launches
 * the game on construction, asks for a video and counts the rewards it pays. The last tests leave
 * the mediation layer aside: one parses a text describing networks, and two feed hand-made entries
 * to the rotation of AdsManager and record the order in which they are shown.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "platform/placeholder_ads.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/mediation_info.h"
#include "services/backend/message_queue.h"
#include "services/services_test.h"

namespace edgewise::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Ads : public ServicesTest {
 protected:
  Ads() { Launch(); }

  void AskForVideo() {
    AdMediationManager::Instance()->ShowRewardedAds([this] { ++rewards; }, "revive", 3);
    Step(2);
  }
  bool IsOpen() { return FindButton("CloseAdvert").has_value(); }
  [[nodiscard]] bool WatchToTheEnd() {
    const bool hasClosed = StepUntil([this] { return !IsOpen(); });
    // One more step after the closing, for whatever follows it in the next frame.
    Step();
    return hasClosed;
  }
  /// The fields of the backend's logs, which wait in the queue.
  Json ServerLog(std::size_t index) { return JsonLines(Qornet::MessageQueue::kFileName).at(index)[1]; }

  /// Set EDGEWISE_SHOTS to a folder for pictures.
  static void Shoot(const std::string& name) {
    // Without the variable no picture is taken, so ordinary runs write nothing.
    if (const char* folder = std::getenv("EDGEWISE_SHOTS")) SaveShot(std::filesystem::path(folder) / name);
  }

  int rewards = 0;
};

TEST_F(Ads, AVideoHoldsTheGameAndPaysOnceAtItsEnd) {
  // A scale other than 1, to show that the end of the video sets it to 1 and does not bring 0.3
  // back.
  Time::SetScale(0.3f);
  AskForVideo();
  const double frozenAt = Time::Now();
  StepSeconds(1.4);
  Shoot("rewarded.png");
  EXPECT_TRUE(ShowsText("PLACEHOLDER") && ShowsText("3"));
  EXPECT_TRUE(AudioMixer::Current().IsPaused());
  // Only the advertisement's own button is within reach.
  EXPECT_EQ(ReachableButtons().size(), 1);
  // A press over the video must not get through to the game. The same press is sent again after
  // the closing and then has to arrive.
  Send(platform::PointerEvent{platform::PointerEvent::Kind::Press, {270, 480}});
  Step();
  EXPECT_FALSE(Input::Primary().wasPressed);

  Send(platform::AppEvent::Paused);
  // Ten seconds in the background do not count as watching, so no reward is due afterwards.
  StepSeconds(10);
  Send(platform::AppEvent::Resumed);
  Step(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::Now(), frozenAt);

  ASSERT_TRUE(WatchToTheEnd());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(AudioMixer::Current().IsPaused());
  Send(platform::PointerEvent{platform::PointerEvent::Kind::Press, {270, 480}});
  Step();
  EXPECT_TRUE(Input::Primary().wasPressed);

  EXPECT_THAT(TakeEvents("attribution"), ElementsAre("custom af_ad_opened_video af_type=VIDEO",
                                                     "custom af_ad_complete_video af_type=VIDEO"));
  EXPECT_THAT(TakeEvents("social"), Contains(StartsWith("custom rewarded_reward")).Times(1));
  EXPECT_EQ(ServerLog(0)["adSource"], R"({"placementId":"placeholder-rewarded"})");
  // Groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits, the usual form of a UUID. The
  // opening and the result are logged under the same one.
  EXPECT_THAT(ServerLog(0)["sessionId"].get<std::string>(),
              testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(ServerLog(1)["sessionId"], ServerLog(0)["sessionId"]);
  EXPECT_EQ(ServerLog(1)["status"], "Success");
}

TEST_F(Ads, AVideoClosedEarlyPaysNothing) {
  AskForVideo();
  ASSERT_TRUE(TapButton("CloseAdvert"));
  // Time enough for a late reward to show up, had the early closing not cancelled it.
  StepSeconds(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(TakeEvents("attribution"), ElementsAre("custom af_ad_opened_video af_type=VIDEO"));
  EXPECT_EQ(ServerLog(1)["status"], "Fail");
}

TEST_F(Ads, ASecondRequestReplacesTheRewardAndAFaultyRewardLeavesTheGameRunning) {
  AskForVideo();
  // Asked for while the first video is still open: the showing goes on, but its reward is now this
  // one, which throws. The first callback is never called.
  AdMediationManager::Instance()->ShowRewardedAds([] { throw std::logic_error("bad reward"); }, "spin", 3);
  ASSERT_TRUE(WatchToTheEnd());
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(TakeFault(), testing::HasSubstr("bad reward"));
  EXPECT_EQ(Time::Scale(), 1);
  // Two log entries, as for a single showing; the second request opened none of its own.
  EXPECT_EQ(JsonLines(Qornet::MessageQueue::kFileName).size(), 2);
}

TEST_F(Ads, InterstitialsKeepTheClockStoppedAndLoadTheirSuccessor) {
  // The second round only works if an advertisement has been loaded to follow the first.
  for (int showing = 0; showing < 2; ++showing) {
    AdMediationManager::Instance()->ShowInterstitialAd("result", 2);
    Step(2);
    ASSERT_TRUE(IsOpen());
    const double frozenAt = Time::Now();
    // Plays a game that sets its speed while the advertisement is up; the clock must stand still
    // all the same. The delay runs in real time, since game time would never reach it.
    DelayedCall(AdMediationManager::Instance(), 0.1f, [] { Time::SetScale(1); }).RealTime();
    StepSeconds(1);
    Shoot("interstitial.png");
    EXPECT_EQ(Time::Now(), frozenAt);
    ASSERT_TRUE(WatchToTheEnd());
  }
  EXPECT_EQ(ServerLog(0)["adSource"], "Placeholder");
  // Each showing writes two entries, so 0 belongs to the first and 2 to the second.
  EXPECT_NE(ServerLog(0)["sessionId"], ServerLog(2)["sessionId"]);
  EXPECT_THAT(TakeEvents("attribution"),
              Contains("custom af_ad_complete_fullscreen af_type=FULLSCREEN").Times(2));
}

TEST_F(Ads, TheBannerMakesRoomForItself) {
  AdMediationManager::Instance()->LoadBanner();
  Step(2);
  Shoot("banner.png");
  EXPECT_NEAR(Canvas::BottomInset(), 50, 2);
  AdMediationManager::Instance()->HideBanner();
  Step();
  // The room is given back in full once the banner is hidden.
  EXPECT_EQ(Canvas::BottomInset(), 0);
}

TEST_F(Ads, WithoutFillRequestsDoNothing) {
  // Set before launching again, because the game started by the constructor runs without it.
  options.settingOverrides.push_back("ServiceSetting.noFill=true");
  Launch();
  AdMediationManager::Instance()->LoadBanner();
  AdMediationManager::Instance()->ShowInterstitialAd("result", 2);
  AskForVideo();
  EXPECT_FALSE(IsOpen());
  StepSeconds(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Canvas::BottomInset(), 0);
  // A request that finds no advertisement leaves no log entry either.
  EXPECT_TRUE(JsonLines(Qornet::MessageQueue::kFileName).empty());
}

TEST_F(Ads, NetworksAreNamedByTheirOwnIdOrTheNextInstance) {
  // Its two instances are handed out in order to the networks without an id of their own: Two gets
  // a, Three gets b, and Four, finding none left, gets "default".
  const std::string group =
      R"({"controllerConfig":{"instancesMap":{"rewardedVideo":[{"instances":["a","b"]}]}}})";
  // Records end at $$$ and their fields at ~~~. An empty record is passed over, Short has too few
  // fields and Broken has unfinished JSON. One has a blank placementId and falls back to its
  // zoneId. For availability, " +01 " counts as true, while "yes" and "1.0" count as false.
  const std::string text = R"(1~~~One~~~0~~~{"placementId":" ","zoneId":"z"}$$$$$$2~~~Short~~~1$$$)"
                           "3~~~Broken~~~1~~~{$$$4~~~Two~~~1~~~" +
                           group + "$$$x~~~Three~~~yes~~~" + group + "$$$6~~~Four~~~1~~~" + group +
                           R"($$$7~~~Padded~~~ +01 ~~~{"unitId":"u"}$$$8~~~Half~~~1.0~~~{"unitId":"h"})";
  Lines networks;
  for (const auto& network : TarvelSDK::MediationInfo::Parse(text, AdsType::RewardedVideo)) {
    networks.push_back(fmt::format("{} {} {}", network.Name, network.Available, network.Id));
  }
  EXPECT_THAT(networks, ElementsAre("One false z", "Two true a", "Three false b", "Four true default",
                                    "Padded true u", "Half false h"));
  // Eight records carry a name and six come back; the log holds two entries.
  EXPECT_EQ(TimesLogged("GetAdsInformation: "), 2);
}

TEST_F(Ads, TheDormantRotationPrefersLightNetworksAndSpacesInterstitials) {
  AdsManager& manager = *AdsManager::Ins();
  AdRotation& rotation = manager.Rotation(AdsManager::AdsType::INTER);
  std::string shown;
  const auto add = [&](char name, int weight) {
    auto entry = std::make_shared<AdsDisplayObj>(AdsDisplayObj{
        .adsNetworkObj = std::make_shared<AdsNetworkObj>(AdsNetworkObj{{AdsNetwork::NETWORK_A, weight}}),
        .isLoaded = true,
        .ShowAds = [&shown, name] { shown += name; }});
    rotation.Add(entry);
    return entry;
  };
  const auto askAfter = [&](double seconds) {
    Clock().ShiftWallClock(seconds);
    manager.ShowInterstitial(false, {});
    shown += '.';
  };
  // The heavier entry goes in first, so the order of adding cannot explain why a is shown before
  // b.
  add('b', 2);
  const auto lightest = add('a', 1);
  askAfter(0);
  askAfter(60);
  rotation.Remove(lightest);
  rotation.Add(lightest);
  askAfter(89);
  askAfter(2);
  // Each dot ends one request. The first, at 0 seconds, shows nothing, and the one after 60 shows
  // a. Then 89 seconds are too few, but 2 more make 91 and b appears: taking a out and adding it
  // again does not put it back in front.
  EXPECT_EQ(shown, ".a..b.");

  std::optional<AdsManager::AdError> failure;
  // No rewarded entry was added, so the callback reports the error during the call, without a step
  // in between.
  manager.ShowRewardedAds([&](bool, AdsManager::AdError error) { failure = error; });
  EXPECT_EQ(failure, AdsManager::AdError::NO_INTERNET);
}

TEST_F(Ads, TheDormantRotationReplacesABannerThatHasGrownHeavy) {
  AdsManager& manager = *AdsManager::Ins();
  std::string calls;
  for (const auto& [name, weight] : {std::pair{"a", 1}, {"b", 2}}) {
    // The name is copied into both callbacks, as it ends with this pass of the loop, while the
    // string they write to is shared.
    manager.Rotation(AdsManager::AdsType::BANNER)
        .Add(std::make_shared<AdsDisplayObj>(AdsDisplayObj{
            .adsNetworkObj = std::make_shared<AdsNetworkObj>(AdsNetworkObj{{AdsNetwork::NETWORK_A, weight}}),
            .isLoaded = true,
            .ShowAds = [&calls, name = name] { (calls += '+') += name; },
            .HideAds = [&calls, name = name] { (calls += '-') += name; }}));
  }
  manager.ShowBanner();
  for (int rotation = 0; rotation < 2; ++rotation) {
    manager.RotateBannerAfter(1);
    // Slightly longer than the delay of one second, so each rotation falls due within its own
    // pass.
    StepSeconds(1.1);
  }
  manager.m_bForceChangeBanner = true;
  Step(3);
  // A banner is hidden before its successor is shown. Two timed rotations and one forced change
  // make only two swaps: a gives way to b, and b later follows itself.
  EXPECT_EQ(calls, "+a-a+b-b+b");
}

}  // namespace
}  // namespace edgewise::test
