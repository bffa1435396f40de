#pragma once

#include <list>
#include <string>

#include "core/singletons/singleton_mono.h"
#include "platform/analytics.h"
#include "platform/cloud.h"

namespace edgewise {

/// Checks that the cloud platform is usable and then starts its analytics, remote configuration and
/// messaging. The game does not wait for it.
class CloudServicesManager : public SingletonMono<CloudServicesManager> {
 public:
  using Parameters = std::vector<platform::AnalyticsParameter>;

  /// Returns at once.
  void InitializeCloud();
  void InitializeMessaging();
  bool IsAvailable() const { return cloudDependencyStatus == platform::CloudStatus::Available; }
  /// True when the operation completed.
  static bool LogTaskCompletion(const platform::CloudResult& task, std::string_view operation);

  // Analytics. These do nothing until the platform is available. A name is sent in lower case, with
  // underscores for blanks.
  void sendTrackingCloud(const std::string& name);
  void sendTrackingCloud(const std::string& name, std::int64_t value);
  void sendTrackingCloud(const std::string& name, const std::string& value);
  void sendTrackingCloud(const std::string& name, Parameters parameters);
  /// Adds the device's identifier as "session_id".
  void sendTrackingCloud(const std::string& name, const std::list<platform::AnalyticsParameter>& parameters);
  void sendTrackingCloudLevelStart(const std::string& character, int level);
  void sendTrackingCloudLevelComplete(const std::string& character, int level);
  void sendTrackingCloudLevelFail(const std::string& character, int level);
  void sendTrackingCloudCurrencyEarn(const std::string& virtualCurrencyName, float value);
  void sendTrackingCloudCurrencySpent(const std::string& virtualCurrencyName, float value);
  void sendTrackingCloudRewarded(const std::string& adSdk, const std::string& placement,
                                 const std::string& adItem);
  void sendTrackingCloudRewardedShown(const std::string& adSdk, const std::string& placement,
                                      const std::string& adItem);
  void sendTrackingCloudInter(const std::string& adSdk, const std::string& placement);

  /// Raised when the platform has been found usable, ahead of the remote configuration and the messaging.
  Signal<> onAvailable;
  bool hasInitCloud = false;

 protected:
  virtual void OnMessageReceived(const platform::CloudMessage& message);
  virtual void OnTokenReceived(const std::string& token);

 private:
  Routine InitCloudServices();

  platform::CloudStatus cloudDependencyStatus = platform::CloudStatus::UnavailableOther;
  std::string topic = "Generic";

  EDGEWISE_FIELDS(CloudServicesManager, (SingletonMono<CloudServicesManager>), topic)
};

}  // namespace edgewise
