/*
 * Turns the game's levels, currency and ads into analytics events. The named methods choose an
 * event name and build its parameters, and all of them end in the first sendTrackingCloud, which
 * tidies the name and passes the event to the platform's analytics.
 */
#include <algorithm>

#include "core/helpers/string_ext.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/cloud/cloud_services_manager.h"

namespace edgewise {
namespace {

using Parameters = CloudServicesManager::Parameters;

// The events that the cloud platform predefines.
constexpr const char* kLevelStartEvent = "level_start";
constexpr const char* kLevelUpEvent = "level_up";
constexpr const char* kLevelEndEvent = "level_end";
constexpr const char* kEarnEvent = "currency_earn";
constexpr const char* kSpendEvent = "currency_spend";

Parameters LevelParameters(const std::string& character, int level) {
  return {{"character", character}, {"level", level}};
}

Parameters CurrencyParameters(const std::string& currency, float value) {
  return {{"value", value}, {"currency_name", currency}};
}

Parameters RewardedParameters(const std::string& adSdk, const std::string& placement,
                              const std::string& adItem) {
  return {{"ad_sdk", adSdk}, {"placement", placement}, {"ad_item", adItem}};
}

// Makes "Boss Fight" into "boss_fight". Spaces are the only characters replaced; hyphens and other
// signs pass through.
std::string Normalised(std::string name) {
  std::ranges::replace(name, ' ', '_');
  return StringExt::ToLower(std::move(name));
}

}  // namespace

void CloudServicesManager::sendTrackingCloud(const std::string& name, Parameters parameters) {
  // An event that comes while the services are unavailable is dropped, not kept for later.
  if (IsAvailable())
    Engine::Current().Platform().cloudAnalytics->Log({Normalised(name), std::move(parameters)});
}

void CloudServicesManager::sendTrackingCloud(const std::string& name) {
  // The type is spelled out to pick the overload above, as bare braces would also fit a number, a
  // text or a list.
  sendTrackingCloud(name, Parameters());
}

void CloudServicesManager::sendTrackingCloud(const std::string& name, std::int64_t value) {
  sendTrackingCloud(name, Parameters{{"value", value}});
}

void CloudServicesManager::sendTrackingCloud(const std::string& name, const std::string& value) {
  sendTrackingCloud(name, Parameters{{"value", value}});
}

void CloudServicesManager::sendTrackingCloud(const std::string& name,
                                             const std::list<platform::AnalyticsParameter>& parameters) {
  // Works on a copy, so the caller's list does not gain the session parameter. Callers that pass a
  // std::list get it; the level, currency and ad events below go out without it.
  Parameters all(parameters.begin(), parameters.end());
  all.push_back({"session_id", Engine::Current().Platform().device->Facts().uniqueId});
  // The Parameters type leads to the first overload, so this does not call itself.
  sendTrackingCloud(name, std::move(all));
}

void CloudServicesManager::sendTrackingCloudLevelStart(const std::string& character, int level) {
  sendTrackingCloud(kLevelStartEvent, LevelParameters(character, level));
}

void CloudServicesManager::sendTrackingCloudLevelComplete(const std::string& character, int level) {
  // Completing a level is reported as level_up, with the level number as the caller gave it.
  sendTrackingCloud(kLevelUpEvent, LevelParameters(character, level));
}

void CloudServicesManager::sendTrackingCloudLevelFail(const std::string& character, int level) {
  // A failed level is reported as level_end, which no other method here sends, so that event
  // stands for failures alone.
  sendTrackingCloud(kLevelEndEvent, LevelParameters(character, level));
}

void CloudServicesManager::sendTrackingCloudCurrencyEarn(const std::string& virtualCurrencyName,
                                                         float value) {
  sendTrackingCloud(kEarnEvent, CurrencyParameters(virtualCurrencyName, value));
}

void CloudServicesManager::sendTrackingCloudCurrencySpent(const std::string& virtualCurrencyName,
                                                          float value) {
  sendTrackingCloud(kSpendEvent, CurrencyParameters(virtualCurrencyName, value));
}

void CloudServicesManager::sendTrackingCloudRewarded(const std::string& adSdk, const std::string& placement,
                                                     const std::string& adItem) {
  // Carries the same three parameters as rewarded_shown, so the two events can be compared by SDK,
  // placement and item.
  sendTrackingCloud("rewarded_reward", RewardedParameters(adSdk, placement, adItem));
}

void CloudServicesManager::sendTrackingCloudRewardedShown(const std::string& adSdk,
                                                          const std::string& placement,
                                                          const std::string& adItem) {
  sendTrackingCloud("rewarded_shown", RewardedParameters(adSdk, placement, adItem));
}

void CloudServicesManager::sendTrackingCloudInter(const std::string& adSdk, const std::string& placement) {
  // Interstitials have no ad item, so the parameters are built here rather than by
  // RewardedParameters.
  sendTrackingCloud("ad_shown_interstitial", Parameters{{"ad_sdk", adSdk}, {"placement", placement}});
}

}  // namespace edgewise
