#pragma once

#include <string>

#include "core/settings/report_enums.h"
#include "core/singletons/sdk_singletons.h"

namespace edgewise::TarvelSDK::Advertising {

/// Shows rewarded videos, interstitials and the banner, and reports each impression to the backend and to
/// the attribution service. Nothing waits for it: without an advertisement, a request does nothing.
class AdMediationManager final : public Singleton::TRVK_PersistentSingleton<AdMediationManager> {
 public:
  static constexpr const char* AttributionVideoAdsTrackKey = "VIDEO";
  static constexpr const char* AttributionFullscreenAdsTrackKey = "FULLSCREEN";

  /// `callback` runs once, when a video that was watched to the end has closed; otherwise never. That is
  /// seconds later, so it should hold handles rather than pointers.
  void ShowRewardedAds(Action callback, const std::string& where, int level);
  void ShowInterstitialAd(const std::string& where, int level);
  /// Loads the standard banner at the bottom of the screen.
  void LoadBanner();
  void HideBanner();

  bool IsVideoAdsAvailable() const;
  bool CheckCanShowInterstitialAds() const { return true; }
  bool IsShowingAds() const { return _isShowingAds; }
  /// Runs when a rewarded video closes without paying.
  void AddRewardedClosedListenner(Action listener) { RewardedClosedListenner = std::move(listener); }

  void AdsAttributionOpenEventTracking(const std::string& type);
  void AdsAttributionCompleteEventTracking(const std::string& type);

  Signal<bool> onVideoAvailableChanged;
  bool isVideoAvail = false;

 private:
  void OnStart() override;
  void OnAppPause(bool isPaused) override;
  void Subscribe();
  void LogImpression(AdsType type, const std::string& where, int level);

  void OnRewardedOpenEvent();
  void OnRewardedEndEvent();
  void OnRewardedCompleted() { _isFinishVideo = true; }
  void OnRewardedClosed();
  void OnVideoAvailabilityChanged(bool isAvailable);
  void OnInterstitialOpenEvent();
  void OnInterstitialCompletedEvent();
  void OnInterstitialClosedEvent();
  void OnInterstitialEndEvent();

  bool _isFinishVideo = false;
  bool _isShowingAds = false;
  /// Ties the backend's log of an impression to that of its outcome.
  std::string _sessionId = "00000000-0000-0000-0000-000000000000";
  Action RewardedCompleteCallback;
  Action RewardedClosedListenner;

  EDGEWISE_FIELDS(AdMediationManager, (Singleton::TRVK_PersistentSingleton<AdMediationManager>))
};

}  // namespace edgewise::TarvelSDK::Advertising

namespace edgewise {
using TarvelSDK::Advertising::AdMediationManager;
}
