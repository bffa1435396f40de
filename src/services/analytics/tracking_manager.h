#pragma once

#include <cstdint>
#include <queue>
#include <string>

#include "core/singletons/singleton_mono.h"

namespace edgewise {

/// Turns each event of the game into calls on the three analytics services: game, social and cloud. One
/// that has not started yet misses the event. Dashboards rely on every name and parameter.
class TrackingManager final : public SingletonMono<TrackingManager> {
 public:
  enum class TRACKING_TYPE { SOCIAL_CUSTOM, ANALYTICS_SERVICE, CLOUD_ANALYTICS, NORMAL };

  /// An event that waits for its service.
  struct TrackingEvent {
    TRACKING_TYPE trackingType;
    std::string eventName;
    std::string eventValue;
  };

  void InitTracking();
  void InitializeCloudAnalytics();

  void sendTracking(const std::string& name);
  void sendTracking(const std::string& name, std::int64_t value);
  /// Counts `name`_`value` once.
  void sendTracking(const std::string& name, const std::string& value);
  /// Unlike other social events, this one waits for the service.
  void sendTrackingSocialCustom(const std::string& name);
  void sendTrackingCloud(const std::string& name);
  void AddScheduledTracking(TrackingEvent event) { scheduledTracking.push(std::move(event)); }

  void sendTrackingLevelStart(int level);
  void sendTrackingLevelComplete(int level);
  void sendTrackingLevelComplete(int level, int stars);
  void sendTrackingLevelComplete(int level, const std::string& contentId);
  void sendTrackingLevelCompleteTime(int level, std::int64_t seconds);
  void sendTrackingLevelFailed(int level);
  void sendTrackingStageUp(int level, int stage);
  void sendTrackingCompleteTutorial(int id);
  void sendTrackingProgressionStart(const std::string& progression);
  void sendTrackingProgressionComplete(const std::string& progression);

  void sendTrackingCurrencyEarn(const std::string& currency, float amount, const std::string& itemType,
                                const std::string& itemId);
  void sendTrackingCurrencySpent(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId);
  void sendTrackingPurchased(const std::string& itemName, float price, const std::string& currency,
                             const std::string& contentID, const std::string& contentType,
                             const std::string& orderID);

  void sendTrackingAdsInter();
  void sendTrackingAdsRewardedShown();
  void sendTrackingAdsRewarded();
  void sendTrackingAdsInterNoFill() { sendTracking("interstitial_no_fill", 1); }
  void sendTrackingAdsRewardedNoFill() { sendTracking("rewarded_no_fill", 1); }
  void sendTrackingAdsBanner() { sendTracking("banner_shown", 1); }
  void sendTrackingAdsBannerNoFill() { sendTracking("banner_no_fill", 1); }

  /// No service takes these two.
  void sendAttribution(const std::string& /*name*/, int /*value*/) {}
  void sendTrackingUnlock(int /*level*/) {}

  /// The labels of advertisement events; set them before asking for an advertisement.
  std::string CurrentAdSdk;
  std::string CurrentAdPlacement;
  std::string CurrentAdItem;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnAppQuit() override;
  void OnSocialStarted();

  std::queue<TrackingEvent> scheduledTracking;

  EDGEWISE_FIELDS(TrackingManager, (SingletonMono<TrackingManager>))
};

}  // namespace edgewise
