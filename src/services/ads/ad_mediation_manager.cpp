/*
 * Passes the game's ad requests to the mediation service and acts on the events that come back.
 * OnStart starts the service, subscribes and reads the first video availability. A Show method
 * starts an ad and logs its impression under a new session id; the closing event then runs the
 * video's callback, reports to attribution and updates the log entry of that id. _isShowingAds and
 * _isFinishVideo carry the state from one event to the next.
 */
#include "services/ads/ad_mediation_manager.h"

#include "core/helpers/string_ext.h"
#include "engine/scene/register.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/ads/ad_events.h"
#include "services/ads/mediation_info.h"
#include "services/backend/guid.h"
#include "services/backend/log_manager.h"
#include "services/service_setting.h"

namespace edgewise::TarvelSDK::Advertising {
namespace {

platform::Ads& Service() {
  return *Engine::Current().Platform().ads;
}

void Attribute(const std::string& prefix, const std::string& type) {
  // The event name takes the type in lower case while af_type keeps its spelling: a type "Video"
  // after "af_ad_opened_" logs "af_ad_opened_video" with "Video" as the value.
  Engine::Current().Platform().attribution->Log({prefix + StringExt::ToLower(type), {{"af_type", type}}});
}

}  // namespace

EDGEWISE_COMPONENT(AdMediationManager)

void AdMediationManager::OnStart() {
  Service().Start(ServiceSetting::Ins().mediationKeyAndroid);
  Service().ValidateIntegration();
  Service().LoadInterstitial();
  Engine::Current().Platform().attribution->Start();
  Subscribe();
  // Gives the cached flag its starting value; from then on the availability events keep it up to
  // date.
  isVideoAvail = IsVideoAdsAvailable();
}

void AdMediationManager::Subscribe() {
  using enum platform::AdEvent;
  AdEvents::On(InterstitialOpened).Add(this, &AdMediationManager::OnInterstitialOpenEvent);
  AdEvents::On(InterstitialPaid).Add(this, &AdMediationManager::OnInterstitialCompletedEvent);
  AdEvents::On(InterstitialClosed).Add(this, &AdMediationManager::OnInterstitialClosedEvent);
  AdEvents::On(RewardedOpened).Add(this, &AdMediationManager::OnRewardedOpenEvent);
  AdEvents::On(RewardedEnded).Add(this, &AdMediationManager::OnRewardedEndEvent);
  AdEvents::On(RewardedPaid).Add(this, &AdMediationManager::OnRewardedCompleted);
  AdEvents::On(RewardedClosed).Add(this, &AdMediationManager::OnRewardedClosed);
  AdEvents::On(RewardedAvailable).Add(this, [this] { OnVideoAvailabilityChanged(true); });
  AdEvents::On(RewardedUnavailable).Add(this, [this] { OnVideoAvailabilityChanged(false); });
}

void AdMediationManager::OnAppPause(bool isPaused) {
  Service().SetAppPaused(isPaused);
}

bool AdMediationManager::IsVideoAdsAvailable() const {
  return Service().IsRewardedAvailable();
}

void AdMediationManager::ShowRewardedAds(Action callback, const std::string& where, int level) {
  // Without a video the callback is dropped: it is neither called nor kept for later.
  if (!isVideoAvail) return;
  RewardedCompleteCallback = std::move(callback);
  // Interstitial events set this flag too. Left standing, it would make a video that was closed
  // early count as paid.
  _isFinishVideo = false;
  Service().ShowRewarded();
  LogImpression(AdsType::RewardedVideo, where, level);
}

void AdMediationManager::ShowInterstitialAd(const std::string& where, int level) {
  // This request shows nothing and only starts a load, so a later call can find an ad ready.
  if (!Service().IsInterstitialReady()) return Service().LoadInterstitial();
  Service().ShowInterstitial();
  LogImpression(AdsType::Interstitial, where, level);
}

void AdMediationManager::LoadBanner() {
  Service().LoadBanner();
}

void AdMediationManager::HideBanner() {
  Service().HideBanner();
}

void AdMediationManager::LogImpression(AdsType type, const std::string& where, int level) {
  // The ad on screen still needs its _sessionId when it closes, so no new one is made until then.
  if (_isShowingAds) return;
  _sessionId = NewGuid();
  const std::optional<AdsInformation> network = MediationInfo::GetAvailableAdsInformation();
  if (!network) return;
  // A video is logged with the network's Detail as its source, an interstitial with the network's
  // name.
  const std::string& source = type == AdsType::RewardedVideo ? network->Detail : network->Name;
  LogManager::LogAds(_sessionId, type, network->Id, source, network->Name, where, level);
}

void AdMediationManager::OnRewardedOpenEvent() {
  log::Info("OnRewardedOpenEvent");
  _isShowingAds = true;
}

void AdMediationManager::OnRewardedEndEvent() {
  log::Info("OnRewardedEndEvent");
}

void AdMediationManager::OnRewardedClosed() {
  log::Info("OnRewardedClosed");
  // Cleared before the callback runs, or LogImpression would skip a video that the callback
  // starts.
  _isShowingAds = false;
  // The callback may ask for the next video, so this one's state is taken first.
  const bool hasPaid = std::exchange(_isFinishVideo, false);
  const Action reward = std::exchange(RewardedCompleteCallback, {});
  const std::string sessionId = _sessionId;

  // A closed video counts as opened whether or not it was paid; the completion event below is sent
  // only for a paid one.
  AdsAttributionOpenEventTracking(AttributionVideoAdsTrackKey);
  // Guarded, so that a fault in it cannot leave the game frozen.
  if (const Action callback = hasPaid ? reward : RewardedClosedListenner) Guarded(callback);
  if (hasPaid) AdsAttributionCompleteEventTracking(AttributionVideoAdsTrackKey);
  // Uses the copied id, since a video started by the callback may have replaced _sessionId by now.
  LogManager::UpdateLogAds(sessionId, hasPaid ? AdsStatus::Success : AdsStatus::Fail);
}

void AdMediationManager::OnVideoAvailabilityChanged(bool isAvailable) {
  // Stored before the listeners are told, so one that asks for a video straight away is not turned
  // down on the old value.
  isVideoAvail = isAvailable;
  onVideoAvailableChanged(isAvailable);
}

void AdMediationManager::OnInterstitialOpenEvent() {
  log::Info("OnInterstitialOpenEvent");
  _isShowingAds = true;
}

void AdMediationManager::OnInterstitialCompletedEvent() {
  log::Info("OnInterstitialCompletedEvent");
  _isFinishVideo = true;
}

void AdMediationManager::OnInterstitialClosedEvent() {
  log::Info("OnInterstitialClosedEvent");
  _isShowingAds = false;
  _isFinishVideo = true;
  // The next interstitial is loaded now, because ShowInterstitialAd shows only one that is ready.
  Service().LoadInterstitial();
  AdsAttributionOpenEventTracking(AttributionFullscreenAdsTrackKey);
  // Closing an interstitial is enough to count it as complete and successful, unlike a video,
  // which must have been paid.
  AdsAttributionCompleteEventTracking(AttributionFullscreenAdsTrackKey);
  LogManager::UpdateLogAds(_sessionId, AdsStatus::Success);
}

void AdMediationManager::OnInterstitialEndEvent() {
  log::Info("OnInterstitialEndEvent");
}

void AdMediationManager::AdsAttributionOpenEventTracking(const std::string& type) {
  Attribute("af_ad_opened_", type);
}

void AdMediationManager::AdsAttributionCompleteEventTracking(const std::string& type) {
  Attribute("af_ad_complete_", type);
}

}  // namespace edgewise::TarvelSDK::Advertising
