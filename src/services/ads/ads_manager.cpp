/*
 * Picks an advertisement from the rotation of its kind, shows it and returns the game to its
 * former state afterwards. Rewarded videos and interstitials store their callback and the time
 * scale, and both end in ShowVideoAdsDoneCallback, also when nothing could be shown. Banners take
 * another path: a soft hide turns the current one into the previous one, which stays on screen
 * until ShowBanner has a successor. Work queued in ExecuteOnMainThread runs in OnUpdate, while a
 * forced banner change waits for the physics step.
 */
#include "services/ads/ads_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "platform/log.h"
#include "services/analytics/tracking_manager.h"
#include "services/cloud/internet_connection_watcher.h"

namespace edgewise {

EDGEWISE_COMPONENT(AdsManager)

void AdsManager::OnUpdate() {
  while (!ExecuteOnMainThread.empty()) {
    // Taken off the queue before it runs, so an action may queue another; that one still runs in
    // this update.
    const Action action = std::move(ExecuteOnMainThread.front());
    ExecuteOnMainThread.pop();
    action();
  }
  if (Input::WasKeyPressed(",")) isTestNoFill = !isTestNoFill;
}

void AdsManager::OnPhysicsStep() {
  // Clears the request as it reads it, so one request causes one change.
  if (!std::exchange(m_bForceChangeBanner, false)) return;
  HideBanner(true);
  ShowBanner();
}

void AdsManager::ShowBanner() {
  if (m_bIsShowingBannerAds) return log::Info("KELDO - A banner is showing already");
  AdRotation& banners = Rotation(AdsType::BANNER);
  currentBanner_ = banners.ChooseBanner();
  if (!currentBanner_) return TrackingManager::Ins()->sendTrackingAdsBannerNoFill();
  // After a soft hide the same banner is still on screen and needs no Show. Removing and adding it
  // works out its weight anew, so a recently shown network grows heavier and another may win next
  // time.
  if (currentBanner_ == previousBanner_) {
    banners.Remove(currentBanner_);
    banners.Add(currentBanner_);
  } else {
    if (previousBanner_) previousBanner_->Hide();
    currentBanner_->Show();
  }
  TrackingManager::Ins()->sendTrackingAdsBanner();
  bannerShownAt_ = DateTime::UtcNow();
  m_bIsShowingBannerAds = true;
}

void AdsManager::HideBanner(bool isInstant) {
  // Without a current banner the previous one is kept, because it may still be on screen and an
  // instant hide must find it.
  if (currentBanner_) previousBanner_ = std::exchange(currentBanner_, nullptr);
  if (isInstant && previousBanner_) std::exchange(previousBanner_, nullptr)->Hide();
  m_bIsShowingBannerAds = false;
  bannerRoutine_.Stop();
}

void AdsManager::RotateBannerAfter(float seconds) {
  bannerRoutine_.Stop();
  bannerRoutine_ = StartRoutine(RotateBanner(seconds));
}

Routine AdsManager::RotateBanner(float seconds) {
  co_await Seconds(seconds);
  HideBanner(false);
  ShowBanner();
}

void AdsManager::ShowRewardedAds(RewardCallback callback) {
  currentTimeScale = Time::Scale();
  InternetConntectionWatcher::Ins()->CheckInternetImmediatelyNoPing([&](bool hasInternet) {
    if (callback) callback(false, hasInternet ? AdError::NO_FILL : AdError::NO_INTERNET);
  });
}

void AdsManager::DisplayRewardedAds(RewardCallback callback) {
  // Returns before anything is stored, so the running video keeps its own callback; the new one is
  // dropped and never runs.
  if (m_bIsShowingRewardAds) return log::Info("KELDO - A rewarded advertisement is showing already");
  // Has to be read while the game still runs at its own speed: ResumeGame puts this value back,
  // and a zero taken during a pause would leave the clock stopped.
  currentTimeScale = Time::Scale();
  rewardCallback_ = std::move(callback);
  const AdRotation::Entry rewarded = Rotation(AdsType::REWARDED).Choose();
  if (!rewarded) {
    TrackingManager::Ins()->sendTrackingAdsRewardedNoFill();
    // Ends like a video that closed, so the caller gets its answer and the stored callback is
    // cleared.
    return ShowVideoAdsDoneCallback(false, AdError::NO_FILL);
  }
  m_bIsShowingRewardAds = m_showedAdsAtLeastOnce = true;
  rewarded->Show();
  TrackingManager::Ins()->sendTrackingAdsRewardedShown();
}

bool AdsManager::IsInterstitialDue() const {
  const double seconds = (DateTime::UtcNow() - m_lastShowInter).TotalSeconds();
  // The wait starts when the manager is created. At 70 seconds an interstitial is due if nothing
  // has been shown yet, but not after a rewarded video: that sets the flag, so 90 seconds apply,
  // and leaves m_lastShowInter alone.
  if (!m_showedAdsAtLeastOnce) return seconds >= AD_INTERSTITIAL_INIT;
  return seconds >= AD_INTERSTITIAL_INTERVAL && m_freePassInter >= AD_INTERSTITIAL_FREE;
}

void AdsManager::ShowInterstitial(bool force, Action callback) {
  currentTimeScale = Time::Scale();
  interstitialCallback_ = std::move(callback);
  const bool isAllowed = force || IsInterstitialDue();
  const AdRotation::Entry interstitial = isAllowed ? Rotation(AdsType::INTER).Choose() : nullptr;
  // A request that came too early is not reported as a lack of fill. In both cases the pass is
  // counted and the callback runs at once, so the game goes on.
  if (!interstitial) {
    if (isAllowed) TrackingManager::Ins()->sendTrackingAdsInterNoFill();
    ++m_freePassInter;
    return ShowVideoAdsDoneCallback(true, AdError::NONE);
  }
  interstitial->Show();
  TrackingManager::Ins()->sendTrackingAdsInter();
  m_lastShowInter = DateTime::UtcNow();
  m_showedAdsAtLeastOnce = true;
}

void AdsManager::ShowVideoAdsDoneCallback(bool success, AdError error) {
  ResumeGame();
  // Emptied before the call, so a second report of the same closing finds nothing to run. A video
  // marked as finished pays even when `success` is false, which is why that flag is cleared only
  // further down.
  if (const auto callback = std::exchange(rewardCallback_, {}))
    callback(success || isFinishedRewardVideo, error);
  if (const auto callback = std::exchange(interstitialCallback_, {})) callback();
  m_bIsShowingRewardAds = isDisplayRewardIntersial = isFinishedRewardVideo = false;
  m_thisRewardType = AdsRewardType::NONE;
}

Routine AdsManager::PauseGame(float seconds, bool reset) {
  Time::SetScale(0);
  AudioMixer::Current().SetPaused(true);
  // Waits in real time, because game time stands still at scale zero and the wait would never end.
  co_await RealSeconds(seconds);
  if (reset) ResumeGame();
}

void AdsManager::ResumeGame() const {
  Time::SetScale(currentTimeScale);
  AudioMixer::Current().SetPaused(false);
}

}  // namespace edgewise
