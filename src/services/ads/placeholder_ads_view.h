#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/placeholder_ads.h"

namespace edgewise {

/// The screens of the placeholder advertisements: a panel above everything, which takes all input, and a
/// strip at the bottom, which the other canvases keep clear of. Shows nothing when a vendor serves the
/// advertisements.
class PlaceholderAdsView final : public Component {
 public:
  /// Ends the advertisement early.
  void Close();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void ShowCountdown(const platform::PlaceholderAds::PanelState& state);
  void ShowBanner(bool isShown);

  Ref<SceneObject> panel, rewardedPart, interstitialPart;
  Ref<Text> secondsLeft;
  Ref<Image> timeRing;
  Ref<Canvas> banner;
  Ref<UiRect> bannerStrip;
  /// Null under a vendor. The platform outlives every scene.
  platform::PlaceholderAds* ads_ = nullptr;

  EDGEWISE_FIELDS(PlaceholderAdsView, (Component), panel, rewardedPart, interstitialPart, secondsLeft,
                  timeRing, banner, bannerStrip)
};

}  // namespace edgewise
