/*
 * Draws the placeholder advertisements by copying their state to the screen every frame. It keeps
 * no state of its own: the platform object decides what is open, and Close merely passes the
 * request on to it.
 */
#include "services/ads/placeholder_ads_view.h"

#include <cmath>

#include "engine/base/engine.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "services/service_setting.h"

namespace edgewise {

EDGEWISE_COMPONENT(PlaceholderAdsView, Close)

void PlaceholderAdsView::OnCreate() {
  ads_ = platform::PlaceholderAdsOf(Engine::Current().Platform());
  // The other methods use ads_ unchecked, so the view is switched off when there is none.
  if (!ads_) return SetEnabled(false);
  if (ServiceSetting::Ins().noFill) ads_->SetFill(platform::AdFill::None);
}

void PlaceholderAdsView::Close() {
  ads_->Close();
}

// Late, so that an advertisement covers the screen in the very frame in which it was asked for.
void PlaceholderAdsView::OnLateUpdate() {
  const auto& state = ads_->Panel();
  panel->SetActive(state.has_value());
  // Set on every frame, so input returns in the same frame in which the panel goes.
  Input::SetBlocked(state.has_value());
  if (state) ShowCountdown(*state);
  ShowBanner(ads_->ShowsBanner());
}

void PlaceholderAdsView::ShowCountdown(const platform::PlaceholderAds::PanelState& state) {
  rewardedPart->SetActive(state.isRewarded);
  interstitialPart->SetActive(!state.isRewarded);
  // Rounds up, so 4.2 seconds read as 5 and 0 appears only when the time is over.
  secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(state.secondsLeft))));
  timeRing->fillAmount = static_cast<float>(state.secondsLeft / state.seconds);
}

void PlaceholderAdsView::ShowBanner(bool isShown) {
  banner->Object().SetActive(isShown);
  // Scales the strip's height to the screen and rounds down: 50 at a factor of 1.25 gives 62. A
  // hidden banner gives the space back with 0.
  const float inset = isShown ? std::floor(bannerStrip->Height() * banner->ScaleFactor()) : 0;
  if (inset != Canvas::BottomInset()) Canvas::SetBottomInset(inset);
}

}  // namespace edgewise
