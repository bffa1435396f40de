#pragma once

#include <string>
#include <variant>

#include "core/singletons/singleton_mono.h"
#include "platform/cloud.h"

namespace edgewise {

/// Fetches the cloud's remote values and keeps them in the preferences, where the next launch finds its
/// defaults.
class RemoteConfigManager final : public SingletonMono<RemoteConfigManager> {
 public:
  struct REMOTE_DEFINES {
    static constexpr const char* FORCE_UPDATE = "force_update";
    static constexpr const char* LATEST_VERSION = "latest_version";
    static inline const platform::RemoteConfig::Values DEFAULT_VALUE{{FORCE_UPDATE, "false"},
                                                                     {LATEST_VERSION, ""}};
  };
  using Value = std::variant<std::string, std::int64_t, double, bool>;

  void InitializeRemoteConfig();
  /// The routine ends once FetchComplete has run.
  RoutineHandle FetchDataAsync() { return StartRoutine(Fetch()); }
  void FetchComplete(const platform::CloudResult& task);

  /// The value last fetched, in this launch or an earlier one, else the built-in default.
  std::string GetCloudConfig(const std::string& key) const;
  /// The cloud's value as "long", "double" or "bool"; any other type gives its text.
  Value GetDataByKey(const std::string& key, std::string_view type) const;
  void SetCloudConfigToLocal(const std::string& key, const std::string& value);
  void SaveCloudConfigToLocal();
  /// Says in the log when this version is out of date; the game goes on.
  void ValidateForceUpdate() const;

  bool isCloudInitialized = false;
  bool isCloudFetched = false;

 private:
  Routine Fetch();
  void TakeFetchedValues(const platform::FetchInfo& info);

  bool isFetching_ = false;

  EDGEWISE_FIELDS(RemoteConfigManager, (SingletonMono<RemoteConfigManager>))
};

}  // namespace edgewise
