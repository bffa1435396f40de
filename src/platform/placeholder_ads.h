#pragma once

#include <optional>

#include "platform/ads.h"
#include "platform/clock.h"
#include "platform/pending_answers.h"

namespace edgewise::platform {

struct Platform;

enum class AdFill {
  Pay,   ///< An advertisement counts down, pays and closes, unless the player closes it first.
  Skip,  ///< It closes halfway, as an impatient player would close it.
  None,  ///< There are no advertisements and no banner.
};

/// Stands in for a mediation service: an advertisement is a countdown of real seconds, which stands still
/// while the app is paused. It draws nothing itself; a higher layer shows the panel and the banner.
class PlaceholderAds final : public Ads {
 public:
  static constexpr double kRewardedSeconds = 4;
  static constexpr double kInterstitialSeconds = 2;

  struct PanelState {
    bool isRewarded = false;
    double seconds = 0;
    double secondsLeft = 0;
  };

  explicit PlaceholderAds(const Clock& clock) : clock_(clock) {}

  AdFill Fill() const { return fill_; }
  void SetFill(AdFill fill) { fill_ = fill; }

  /// The advertisement that is open, if any.
  const std::optional<PanelState>& Panel() const { return panel_; }
  bool ShowsBanner() const { return HasFill() && isBannerLoaded_ && !isBannerHidden_; }
  /// Closes the open advertisement early, so it pays nothing.
  void Close();

  void Start(std::string_view) override { isStarted_ = true; }
  void ValidateIntegration() override;
  void SetListener(std::function<void(AdEvent)> listener) override { listener_ = std::move(listener); }
  void SetAppPaused(bool isPaused) override;
  bool IsRewardedAvailable() const override { return HasFill(); }
  void ShowRewarded() override;
  void LoadInterstitial() override { isInterstitialLoaded_ = true; }
  bool IsInterstitialReady() const override { return isInterstitialLoaded_ && HasFill(); }
  void ShowInterstitial() override;
  void LoadBanner() override;
  void DisplayBanner() override { isBannerHidden_ = false; }
  void HideBanner() override { isBannerHidden_ = true; }
  void DestroyBanner() override { isBannerLoaded_ = false; }
  std::string AdsInformation() const override;
  std::string InterstitialInformation() const override;
  void Poll() override;

 private:
  bool HasFill() const { return isStarted_ && fill_ != AdFill::None; }
  void Open(bool isRewarded, double seconds);
  void CountDown();
  void Finish();
  void Raise(AdEvent event);

  const Clock& clock_;
  std::function<void(AdEvent)> listener_;
  PendingAnswers events_;
  AdFill fill_ = AdFill::Pay;
  std::optional<PanelState> panel_;
  double countedUntil_ = 0;
  bool isStarted_ = false;
  bool isAppPaused_ = false;
  bool isInterstitialLoaded_ = false;
  bool isBannerLoaded_ = false;
  bool isBannerHidden_ = false;
  bool reportedAvailable_ = false;
};

/// Null when a vendor serves the advertisements.
PlaceholderAds* PlaceholderAdsOf(Platform& platform);

}  // namespace edgewise::platform
