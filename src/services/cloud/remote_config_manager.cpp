/*
 * Gives the cloud's configuration its defaults, fetches newer values and copies them into the
 * preferences. InitializeRemoteConfig belongs before the fetch. Fetch waits on isFetching_, which
 * FetchComplete clears before it sorts the result by status. A success activates and stores the
 * values, and the version check at the end reads them back from the preferences.
 */
#include "services/cloud/remote_config_manager.h"

#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/date_text.h"

namespace edgewise {
namespace {

using platform::CloudResult;
using platform::FetchInfo;

constexpr TimeSpan kCacheExpiry = TimeSpan::FromHours(12);

platform::RemoteConfig& Remote() {
  return Engine::Current().Platform().cloud->Config();
}

platform::Preferences& Store() {
  return *Engine::Current().Platform().preferences;
}

// Takes whatever is neither canceled nor faulted as completed.
std::string_view Describe(CloudResult::Outcome outcome) {
  if (outcome == CloudResult::Outcome::Canceled) return "was canceled";
  return outcome == CloudResult::Outcome::Faulted ? "met an error" : "has completed";
}

void LogFailure(const FetchInfo& info) {
  if (info.failureReason == FetchInfo::FailureReason::Throttled) {
    log::Info("KELDO - Fetches are throttled until {}", DateText({info.throttledUntilUtcTicks}));
  } else if (info.failureReason == FetchInfo::FailureReason::Error) {
    log::Info("KELDO - The fetch failed for an unknown reason");
  }
}

}  // namespace

EDGEWISE_COMPONENT(RemoteConfigManager)

void RemoteConfigManager::InitializeRemoteConfig() {
  platform::RemoteConfig::Values defaults = REMOTE_DEFINES::DEFAULT_VALUE;
  // The map is a copy, so the built-in values stay as they are. A stored "1.4.0" for
  // latest_version takes the place of the built-in "" here, and an absent key keeps its built-in
  // value.
  for (auto& [key, value] : defaults) value = GetCloudConfig(key);
  Remote().SetDefaults(std::move(defaults));
  log::Info("KELDO - The remote configuration is configured and ready");
  isCloudInitialized = true;
}

Routine RemoteConfigManager::Fetch() {
  log::Info("Fetching data...");
  // Raised before the request: if the callback came at once and this line ran after it, the
  // routine would wait for ever.
  isFetching_ = true;
  // The expiry is passed in seconds: 12 hours are 43,200.
  Remote().Fetch(kCacheExpiry.TotalSeconds(), [self = Ref(this)](const CloudResult& task) {
    if (self) self->FetchComplete(task);
  });
  co_await Until([this] { return !isFetching_; });
}

void RemoteConfigManager::FetchComplete(const CloudResult& task) {
  isFetching_ = false;
  log::Info("KELDO - The fetch {}", Describe(task.outcome));
  // The task's outcome is only logged; what happens next depends on the status of the latest
  // fetch.
  const FetchInfo info = Remote().LastFetch();
  switch (info.status) {
    case FetchInfo::Status::Pending: log::Info("KELDO - The latest fetch is still pending"); break;
    case FetchInfo::Status::Failure: LogFailure(info); break;
    case FetchInfo::Status::Success: TakeFetchedValues(info); break;
  }
  // Runs whatever the status, so after a failed fetch the version is judged by values stored
  // earlier or built in.
  ValidateForceUpdate();
}

void RemoteConfigManager::TakeFetchedValues(const FetchInfo& info) {
  // Activated first, so that the reads below give the values just fetched.
  Remote().Activate();
  log::Info("KELDO - The remote data is loaded and ready, fetched at {}", DateText({info.fetchUtcTicks}));
  isCloudFetched = true;
  for (const char* key : {REMOTE_DEFINES::LATEST_VERSION, REMOTE_DEFINES::FORCE_UPDATE}) {
    // "string" matches none of the named types in GetDataByKey and falls through to GetString, so
    // std::get finds a string in the variant.
    SetCloudConfigToLocal(key, std::get<std::string>(GetDataByKey(key, "string")));
  }
  SaveCloudConfigToLocal();
}

std::string RemoteConfigManager::GetCloudConfig(const std::string& key) const {
  const bool isStored = Store().Has(key);
  // A key that is not stored must be among the built-in defaults, as at() has no other value to
  // give.
  std::string value = isStored ? Store().GetString(key) : REMOTE_DEFINES::DEFAULT_VALUE.at(key);
  log::Info("KELDO - GetCloudConfig {}|{}|{}", isStored ? "stored" : "default", key, value);
  return value;
}

// The type chosen decides which alternative the variant holds: "long" gives std::int64_t, and
// reading it with std::get as another type throws.
RemoteConfigManager::Value RemoteConfigManager::GetDataByKey(const std::string& key,
                                                             std::string_view type) const {
  if (type == "long") return Remote().GetLong(key);
  if (type == "double") return Remote().GetDouble(key);
  if (type == "bool") return Remote().GetBool(key);
  return Remote().GetString(key);
}

void RemoteConfigManager::SetCloudConfigToLocal(const std::string& key, const std::string& value) {
  log::Info("KELDO - SetCloudConfigToLocal {}|{}", key, value);
  Store().SetString(key, value);
}

// The preferences store each value as it is set, so nothing is left to flush.
void RemoteConfigManager::SaveCloudConfigToLocal() {
  log::Info("KELDO - SaveCloudConfigToLocal");
}

void RemoteConfigManager::ValidateForceUpdate() const {
  const std::string& version = Engine::Current().Platform().device->Facts().applicationVersion;
  const std::string forceUpdate = GetCloudConfig(REMOTE_DEFINES::FORCE_UPDATE);
  const std::string latestVersion = GetCloudConfig(REMOTE_DEFINES::LATEST_VERSION);
  log::Info("KELDO - ValidateForceUpdate {}|{}|{}", version, forceUpdate, latestVersion);
  // Versions are compared as plain text, for equality. The built-in "false" and "" can't pass this
  // test, so a first launch without a fetch logs no failure.
  if (forceUpdate == "true" && !latestVersion.empty() && latestVersion != version) {
    log::Info("KELDO - ValidateForceUpdate FAILED");
  }
}

}  // namespace edgewise
