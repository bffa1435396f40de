/*
 * Describes which ad networks exist, their placements on each platform, and the order in which
 * they are preferred. AdsConfig is the root: it holds the account data of each network and three
 * separate preference lists, for interstitials, rewards and banners. Both kinds of entry are
 * looked up by their AdsNetwork value.
 */
#pragma once

#include <string>
#include <vector>

#include "core/settings/base_data.h"

/// The settings of the ad rotation, which is dormant: advertisements come from the mediation service.
namespace edgewise {

// The names are repeated in EDGEWISE_ENUM, so a new network goes into both lists.
enum class AdsNetwork { NETWORK_A, NETWORK_B, NETWORK_C, NETWORK_D, NONE };
EDGEWISE_ENUM(AdsNetwork, NETWORK_A, NETWORK_B, NETWORK_C, NETWORK_D, NONE)

struct AdTypeConfig {
  // Placement "home" with the default value gives "home|200".
  std::string ToString() const { return placement + "|" + std::to_string(value); }

  std::string placement;
  int value = 200;

  EDGEWISE_FIELDS(AdTypeConfig, (), placement, value)
};

struct AdsPlatformConfig {
  std::string sdkKey;
  std::string rewardUsername;
  std::vector<AdTypeConfig> interstitials, rewards, banners;

  EDGEWISE_FIELDS(AdsPlatformConfig, (), sdkKey, rewardUsername, interstitials, rewards, banners)
};

// One network's settings on both platforms. Lookups go by `adsNetwork`, not by the inherited id or
// name.
struct AdsNetworkConfig : BaseData {
  using BaseData::BaseData;

  AdsNetwork adsNetwork = AdsNetwork::NETWORK_A;
  AdsPlatformConfig android, ios;

  EDGEWISE_FIELDS(AdsNetworkConfig, (BaseData), adsNetwork, android, ios)
};

struct AdsActiveConfig {
  // The first default entry of ActiveConfig gives "NETWORK_D|1".
  std::string ToString() const { return std::string(EnumName(adsNetwork)) + "|" + std::to_string(value); }

  AdsNetwork adsNetwork = AdsNetwork::NETWORK_A;
  /// A lower one is preferred.
  int value = 0;

  EDGEWISE_FIELDS(AdsActiveConfig, (), adsNetwork, value)
};

struct ActiveConfig {
  // Null if the network is not listed. The pointer leads into the vector, so it must not outlive a
  // change to the list.
  const AdsActiveConfig* FindAdsNetworkConfig(AdsNetwork network) const {
    return FindBy(adsActiveConfigs, &AdsActiveConfig::adsNetwork, network);
  }

  // Preference is carried by the value, not by the place in the list: NETWORK_D with 1 comes
  // before NETWORK_B with 2.
  std::vector<AdsActiveConfig> adsActiveConfigs{{AdsNetwork::NETWORK_D, 1},
                                                {AdsNetwork::NETWORK_B, 2},
                                                {AdsNetwork::NETWORK_A, 3},
                                                {AdsNetwork::NETWORK_C, 4}};

  EDGEWISE_FIELDS(ActiveConfig, (), adsActiveConfigs)
};

struct AdsConfig {
  // The first entry for the network, or null; two entries for one network leave the second
  // unreachable here.
  const AdsNetworkConfig* FindAdsNetworkConfig(AdsNetwork network) const {
    return FindBy(adsNetworkConfigs, &AdsNetworkConfig::adsNetwork, network);
  }

  int extraWeightPerShown = 150;
  int interstitialInterval = 90;
  int interstitialfree = 0;
  int interstitialResumeDelay = 60;
  int interstitialInit = 60;
  bool showBanner = true;
  int displayBannerPosition = 0;
  int adsRotateInvertal = 15;
  int bannerRotateInterval = 60;
  int maxBannerLoadFailed = 3;
  int maxBannerRotateFailed = 2;
  std::vector<AdsNetworkConfig> adsNetworkConfigs;
  ActiveConfig interstitialActiveConfig, rewardActiveConfig, bannerActiveConfig;

  EDGEWISE_FIELDS(AdsConfig, (), extraWeightPerShown, interstitialInterval, interstitialfree,
                  interstitialResumeDelay, interstitialInit, showBanner, displayBannerPosition,
                  adsRotateInvertal, bannerRotateInterval, maxBannerLoadFailed, maxBannerRotateFailed,
                  adsNetworkConfigs, interstitialActiveConfig, rewardActiveConfig, bannerActiveConfig)
};

}  // namespace edgewise
