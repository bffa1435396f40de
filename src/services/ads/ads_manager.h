#pragma once

#include <queue>

#include "core/singletons/singleton_mono.h"
#include "services/ads/ad_rotation.h"

namespace edgewise {

/// Rotates advertisements between several networks. It is dormant: no network is added to it, and the game
/// asks AdMediationManager instead.
class AdsManager final : public SingletonMono<AdsManager> {
 public:
  enum class AdsType { BANNER, INTER, REWARDED };
  using AdsNetwork = edgewise::AdsNetwork;
  enum class AdError { SHOW_FAIL, NO_INTERNET, SKIP_AD, NO_FILL, NONE };
  enum class AdsRewardType { TYPE_1, TYPE_2, TYPE_3, NONE };
  enum class AdsDisplayBannerPosition { BOTTOM, TOP };
  enum class AdsDisplayLoadStatus { NOT_READY, LOADING, READY };
  using RewardCallback = std::function<void(bool success, AdError error)>;

  /// Seconds between two interstitials, and before the first.
  static constexpr int AD_INTERSTITIAL_INTERVAL = 90;
  static constexpr int AD_INTERSTITIAL_INIT = 60;
  static constexpr int AD_INTERSTITIAL_RESUME_DELAY = 60;
  /// How many requests pass without an interstitial.
  static constexpr int AD_INTERSTITIAL_FREE = 0;
  static constexpr bool AD_SHOW_BANNER = true;

  // With no networks there is nothing to start or to load.
  void InitAds() {}
  void LoadConfigFromProfile() {}
  void LoadConfigFromCloud() {}
  bool IsRewardAdAvailable() const { return false; }

  AdRotation& Rotation(AdsType type) { return rotations_[type]; }

  void ShowBanner();
  /// Unless `isInstant`, the banner stays up until another replaces it.
  void HideBanner(bool isInstant);
  /// Chooses a banner afresh after that much game time.
  void RotateBannerAfter(float seconds);

  /// Always fails: with NO_FILL, or with NO_INTERNET.
  void ShowRewardedAds(RewardCallback callback);
  /// Shows the lightest rewarded advertisement.
  void DisplayRewardedAds(RewardCallback callback);
  /// `callback` runs when the interstitial is done, or at once when there is none.
  void ShowInterstitial(bool force, Action callback);
  /// For a network's glue to call when its advertisement has closed.
  void ShowVideoAdsDoneCallback(bool success, AdError error);
  /// Stops the clock and the sound for real seconds; without `reset`, for good.
  Routine PauseGame(float seconds, bool reset);

  /// Run with the next update.
  std::queue<Action> ExecuteOnMainThread;
  std::map<AdsNetwork, bool> activeNetworks{{AdsNetwork::NETWORK_A, true},
                                            {AdsNetwork::NETWORK_B, true},
                                            {AdsNetwork::NETWORK_C, true},
                                            {AdsNetwork::NETWORK_D, true}};
  std::map<AdsNetwork, AdsDisplayBannerPosition> bannerPositions;
  AdsRewardType m_thisRewardType = AdsRewardType::NONE;
  bool isFinishedRewardVideo = false;
  bool isDisplayRewardIntersial = false;
  bool m_bForceChangeBanner = false;
  bool isTestNoFill = false;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  Routine RotateBanner(float seconds);
  bool IsInterstitialDue() const;
  void ResumeGame() const;

  std::map<AdsType, AdRotation> rotations_;
  RewardCallback rewardCallback_;
  Action interstitialCallback_;
  float currentTimeScale = 1;

  AdRotation::Entry currentBanner_, previousBanner_;
  RoutineHandle bannerRoutine_;
  DateTime bannerShownAt_;
  bool m_bIsShowingBannerAds = false;

  bool m_bIsShowingRewardAds = false;
  DateTime m_lastShowInter = DateTime::UtcNow();
  bool m_showedAdsAtLeastOnce = false;
  int m_freePassInter = 0;

  EDGEWISE_FIELDS(AdsManager, (SingletonMono<AdsManager>))
};

}  // namespace edgewise
