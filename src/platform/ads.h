#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace edgewise::platform {

/// A showing always ends with its Closed event, and a reward comes before that.
enum class AdEvent {
  RewardedAvailable,
  RewardedUnavailable,
  RewardedOpened,
  RewardedEnded,
  RewardedPaid,
  RewardedClosed,
  InterstitialOpened,
  InterstitialPaid,
  InterstitialClosed,
};

/// An ad-mediation service. Nothing is available before Start.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Start(std::string_view applicationKey) = 0;
  /// The service's self-check; it reports in the log.
  virtual void ValidateIntegration() = 0;
  /// The one receiver of events, which arrive in Poll. An empty listener removes it.
  virtual void SetListener(std::function<void(AdEvent)> listener) = 0;
  virtual void SetAppPaused(bool isPaused) = 0;

  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  /// Each showing needs a load of its own.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  /// The standard banner shows at the bottom of the screen as soon as it has loaded, unless it is hidden.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  /// The configured networks: records joined by "$$$", each being a number, the network's name, its
  /// availability (1 or 0) and its configuration as JSON, joined by "~~~".
  virtual std::string AdsInformation() const = 0;
  virtual std::string InterstitialInformation() const = 0;

  virtual void Poll() = 0;
};

}  // namespace edgewise::platform
