#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/report_enums.h"

namespace edgewise::TarvelSDK {

/// One ad network behind the mediation service.
struct AdsInformation {
  std::string Name;
  bool Available = false;
  /// Of its instance or placement.
  std::string Id;
  /// The instance's configuration, as JSON.
  std::string Detail;
};

/// Tells which networks are configured, to name one in the backend's ad logs.
namespace MediationInfo {

/// Reads the text that platform::Ads describes. A bad record is logged and skipped. Records without an id
/// take those of the first group of that type of advertisement in turn.
std::vector<AdsInformation> Parse(std::string_view text, AdsType type);

/// Empty when the service cannot tell.
std::string GetAdsInformationString();
std::vector<AdsInformation> GetAdsInformation();
/// The first that is available.
std::optional<AdsInformation> GetAvailableAdsInformation();

std::string GetInterstitialInformationString();
std::vector<AdsInformation> GetInterstitialInformation();
std::optional<AdsInformation> GetAvailableInterstitialInformation();

}  // namespace MediationInfo
}  // namespace edgewise::TarvelSDK
