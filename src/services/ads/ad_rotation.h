#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ads_config.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"

/// How the dormant AdsManager chooses between ad networks: by weight, the lightest first.
namespace edgewise {

struct AdsNetworkObj {
  int Value() const { return adsActiveConfig.value; }

  AdsActiveConfig adsActiveConfig;
  DateTime lastShown;  ///< Universal time.
  int extraWeight = 0;
};

struct AdsPlacementObj {
  std::string placement;
  int value = 0;
};

/// One kind of advertisement of one network. The network's glue supplies the hooks.
struct AdsDisplayObj {
  static constexpr int kMaxReloads = 3;
  static constexpr int kMaxFailedRotations = 999;

  int Weight() const { return adsNetworkObj->Value() + adsPlacement.value + adsNetworkObj->extraWeight; }
  bool IsLoaded() const { return isLoaded && (!OnCheckLoaded || OnCheckLoaded()); }
  bool IsHitMaxReload() const { return reloadCount >= kMaxReloads; }
  bool IsHitMaxFailedRotation() const { return noShownCount >= kMaxFailedRotations; }

  void OnReloadFailed() { ++reloadCount; }
  /// After a display or a load that worked.
  void ResetCounters() { reloadCount = noShownCount = 0; }
  void OnForceChangeNetwork();
  /// Stays with a placement that was shown, unless it is the last.
  void NextPlacement(bool hasShown);
  void Show();
  void Hide() const;

  /// Shared by the network's kinds of advertisement.
  std::shared_ptr<AdsNetworkObj> adsNetworkObj;
  AdsPlacementObj adsPlacement;
  std::vector<AdsPlacementObj> adsPlacementList;
  bool isLoaded = false;
  int placementIdx = 0;
  int noShownCount = 0;
  int reloadCount = 0;
  std::function<bool()> OnCheckLoaded;
  Action ShowAds, HideAds, OnLoaded;
};

/// The candidates for one kind of advertisement.
class AdRotation {
 public:
  using Entry = std::shared_ptr<AdsDisplayObj>;

  /// A network that was shown lately grows heavier. An entry whose weight is taken is left out.
  void Add(const Entry& entry);
  void Remove(const Entry& entry);
  /// The lightest that is loaded, or null.
  Entry Choose() const;
  /// The same, among those that have not failed too often.
  Entry ChooseBanner() const;

 private:
  std::map<int, Entry> byWeight_;
};

}  // namespace edgewise
