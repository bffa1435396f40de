/*
 * Simulates advertisements as a panel with a countdown. Opening fills the panel, Poll runs it down
 * and finishes or skips it, and each step queues an event that reaches the listener at the end of
 * a Poll. An event raised by the listener itself waits for the next Poll.
 */
#include "platform/placeholder_ads.h"

#include <utility>

#include "platform/log.h"
#include "platform/platform.h"

namespace edgewise::platform {
namespace {

std::string Information(bool isAvailable, std::string_view placement) {
  // With true and "x" this gives 0~~~Placeholder~~~1~~~{"placementId":"x"}: the flag prints as a
  // digit, and doubled braces print as single ones.
  return fmt::format(R"(0~~~Placeholder~~~{:d}~~~{{"placementId":"{}"}})", isAvailable, placement);
}

}  // namespace

void PlaceholderAds::Close() {
  if (!panel_) return;
  Raise(panel_->isRewarded ? AdEvent::RewardedClosed : AdEvent::InterstitialClosed);
  panel_.reset();
}

void PlaceholderAds::ValidateIntegration() {
  log::Info("Advertisements are placeholders: no network is integrated.");
}

void PlaceholderAds::SetAppPaused(bool isPaused) {
  // Settles the time up to now under the old state, before the flag changes.
  CountDown();
  isAppPaused_ = isPaused;
}

void PlaceholderAds::ShowRewarded() {
  if (!panel_ && IsRewardedAvailable()) Open(true, kRewardedSeconds);
}

void PlaceholderAds::ShowInterstitial() {
  if (panel_ || !IsInterstitialReady()) return;
  // Showing uses up the load, so the next interstitial needs LoadInterstitial again.
  isInterstitialLoaded_ = false;
  Open(false, kInterstitialSeconds);
}

void PlaceholderAds::LoadBanner() {
  isBannerLoaded_ = true;
  isBannerHidden_ = false;
}

std::string PlaceholderAds::AdsInformation() const {
  return Information(HasFill(), "placeholder-rewarded");
}

std::string PlaceholderAds::InterstitialInformation() const {
  return Information(HasFill(), "placeholder-interstitial");
}

void PlaceholderAds::Poll() {
  if (std::exchange(reportedAvailable_, HasFill()) != HasFill()) {
    Raise(HasFill() ? AdEvent::RewardedAvailable : AdEvent::RewardedUnavailable);
  }
  CountDown();
  // A rewarded panel of 4 seconds closes here with 2 left, so Finish is not reached and nothing is
  // paid.
  if (panel_ && fill_ == AdFill::Skip && panel_->secondsLeft <= panel_->seconds / 2) Close();
  if (panel_ && panel_->secondsLeft <= 0) Finish();
  events_.Deliver();
}

void PlaceholderAds::Open(bool isRewarded, double seconds) {
  panel_ = PanelState{isRewarded, seconds, seconds};
  // Without this, the first CountDown would also charge time from before the panel opened.
  countedUntil_ = clock_.Seconds();
  Raise(isRewarded ? AdEvent::RewardedOpened : AdEvent::InterstitialOpened);
}

void PlaceholderAds::CountDown() {
  const double now = clock_.Seconds();
  // The mark moves on even while paused, so paused time is dropped rather than charged on
  // resuming.
  const double passed = now - std::exchange(countedUntil_, now);
  if (panel_ && !isAppPaused_) panel_->secondsLeft = std::max(0.0, panel_->secondsLeft - passed);
}

void PlaceholderAds::Finish() {
  if (panel_->isRewarded) Raise(AdEvent::RewardedEnded);
  Raise(panel_->isRewarded ? AdEvent::RewardedPaid : AdEvent::InterstitialPaid);
  Close();
}

void PlaceholderAds::Raise(AdEvent event) {
  events_.Add([this, event] {
    // A copy, since the listener may replace itself.
    if (const auto listener = listener_) listener(event);
  });
}

PlaceholderAds* PlaceholderAdsOf(Platform& platform) {
  return dynamic_cast<PlaceholderAds*>(platform.ads.get());
}

}  // namespace edgewise::platform
