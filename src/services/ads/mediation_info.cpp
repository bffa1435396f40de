/*
 * Turns the mediation service's text into a list of networks, and finds the first available one.
 * Records are separated by "$$$" and their fields by "~~~"; the last field is a JSON configuration
 * from which the id is taken. Each public question fetches the text through Ask, parses it for its
 * type of advertisement and keeps nothing between calls. A failure to fetch becomes an empty text,
 * which in turn becomes an empty list and then no network.
 */
#include "services/ads/mediation_info.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/settings/base_data.h"
#include "engine/base/engine.h"
#include "platform/ads.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/untrusted_json.h"

namespace edgewise::TarvelSDK::MediationInfo {
namespace {

using Json = nlohmann::json;

// The order is that of the fields in a record, so the names serve as indices and kFieldCount as
// the least number of fields.
enum Field { kNumber, kName, kAvailability, kConfiguration, kFieldCount };
/// The availability of a network that can show an advertisement, and what text that is no number counts as.
constexpr int kAvailable = 1, kUnknown = -1;

/// Leaves out empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // When no separator is left, find returns npos and the piece runs to the end. Dropping empty
    // pieces moves later ones forward: "1~~~~~~1~~~{}" yields three fields, not four, and
    // ParseRecord refuses it.
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + separator.size(), text.size()));
  }
  return pieces;
}

/// The text at that JSON pointer, unless it is missing or blank.
std::optional<std::string> TextAt(const Json& configuration, const std::string& path) {
  const Json::json_pointer pointer(path);
  // The path must be known to exist before it is read, since a const Json cannot create a missing
  // member.
  if (!configuration.contains(pointer) || !configuration[pointer].is_string()) return std::nullopt;
  const auto text = configuration[pointer].get<std::string>();
  return text.find_first_not_of(" \t\r\n") == text.npos ? std::nullopt : std::optional(text);
}

std::string IdOf(const Json& configuration, AdsType type, int& instancesTaken) {
  // The first key with text that is not blank wins, so the order matters when a configuration has
  // several.
  for (const char* key : {"/placementId", "/PlacementId", "/adUnitId", "/zoneId", "/unitId"}) {
    if (const auto id = TextAt(configuration, key)) return *id;
  }
  const std::string instance =
      fmt::format("/controllerConfig/instancesMap/{}/0/instances/{}",
                  type == AdsType::RewardedVideo ? "rewardedVideo" : "interstitial", instancesTaken);
  // Counts an entry that exists even if its text is blank, so the next record moves on to the
  // following one. When every configuration lists the instances "a" and "b", three records without
  // an id of their own get "a", "b" and "default". The path was built with the old count, so the
  // next line still reads this record's entry.
  if (configuration.contains(Json::json_pointer(instance))) ++instancesTaken;
  return TextAt(configuration, instance).value_or("default");
}

/// A whole number, perhaps signed and between blanks, or `otherwise`.
int WholeNumberOr(std::string_view text, int otherwise) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // Text made of blanks alone becomes empty here and ends as `otherwise`. " +1 " gives 1, while
  // "1.0", "1x" and a number too large for an int give `otherwise`.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text.remove_suffix(text.size() - std::min(text.find_last_not_of(kBlanks) + 1, text.size()));
  // from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? number : otherwise;
}

// Throws on a malformed record and leaves it to Parse to skip it. The record
// 7~~~Net~~~1~~~{"zoneId":"z"} gives the name Net, available, with the id z; the leading number is
// not used, and any availability other than 1 counts as unavailable.
AdsInformation ParseRecord(std::string_view record, AdsType type, int& instancesTaken) {
  const std::vector<std::string> fields = Split(record, "~~~");
  if (fields.size() < kFieldCount) throw std::invalid_argument("a record has too few fields");
  const Json configuration = platform::ParseUntrustedJson(fields[kConfiguration]);
  if (!configuration.is_object()) throw std::invalid_argument("a configuration is not a JSON object");
  return {fields[kName], WholeNumberOr(fields[kAvailability], kUnknown) == kAvailable,
          IdOf(configuration, type, instancesTaken), fields[kConfiguration]};
}

// Takes the question as a member pointer, so that both kinds of advertisement share one way of
// handling errors.
std::string Ask(std::string (platform::Ads::*question)() const) {
  try {
    return (*Engine::Current().Platform().ads.*question)();
  } catch (const std::exception& error) {
    log::Error("MediationInfo: {}", error.what());
    return "";
  }
}

std::optional<AdsInformation> FirstAvailable(const std::vector<AdsInformation>& networks) {
  const AdsInformation* found = FindBy(networks, &AdsInformation::Available, true);
  // Copies the network, because `found` points into a list that the callers pass as a temporary.
  return found ? std::optional(*found) : std::nullopt;
}

}  // namespace

std::vector<AdsInformation> Parse(std::string_view text, AdsType type) {
  std::vector<AdsInformation> networks;
  // Shared by all records of one call, so that they take successive instances; the next call
  // starts again at 0.
  int instancesTaken = 0;
  for (const std::string& record : Split(text, "$$$")) {
    // Caught inside the loop, so that a bad record costs only itself and the networks after it are
    // still read.
    try {
      networks.push_back(ParseRecord(record, type, instancesTaken));
    } catch (const std::exception& error) {
      log::Error("{}: {}",
                 type == AdsType::RewardedVideo ? "GetAdsInformation" : "GetInterstitialInformation",
                 error.what());
    }
  }
  return networks;
}

std::string GetAdsInformationString() {
  return Ask(&platform::Ads::AdsInformation);
}

std::vector<AdsInformation> GetAdsInformation() {
  return Parse(GetAdsInformationString(), AdsType::RewardedVideo);
}

std::optional<AdsInformation> GetAvailableAdsInformation() {
  return FirstAvailable(GetAdsInformation());
}

std::string GetInterstitialInformationString() {
  return Ask(&platform::Ads::InterstitialInformation);
}

std::vector<AdsInformation> GetInterstitialInformation() {
  return Parse(GetInterstitialInformationString(), AdsType::Interstitial);
}

std::optional<AdsInformation> GetAvailableInterstitialInformation() {
  return FirstAvailable(GetInterstitialInformation());
}

}  // namespace edgewise::TarvelSDK::MediationInfo
