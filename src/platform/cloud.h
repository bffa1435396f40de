#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace edgewise::platform {

class Clock;
class Files;

enum class CloudStatus { Available, UnavailableDisabled, UnavailableOther };

/// How an asynchronous operation of the cloud platform ended.
struct CloudResult {
  enum class Outcome { Completed, Canceled, Faulted };
  struct Error {
    std::string text;
    std::string messagingCode;  ///< The code's name; empty unless it is an error of the messaging.
  };

  Outcome outcome = Outcome::Completed;
  std::vector<Error> errors;
};
using CloudCallback = std::function<void(const CloudResult&)>;

struct CloudMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::optional<Notification> notification;
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

class CloudMessaging {
 public:
  virtual ~CloudMessaging() = default;

  /// The one receiver of messages and of the registration token. Empty functions remove it.
  virtual void SetListener(std::function<void(const CloudMessage&)> onMessage,
                           std::function<void(const std::string& token)> onToken) = 0;
  virtual void Subscribe(const std::string& topic, CloudCallback done) = 0;
  virtual void RequestPermission(CloudCallback done) = 0;
};

struct FetchInfo {
  enum class Status { Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  Status status = Status::Pending;
  FailureReason failureReason = FailureReason::None;
  std::int64_t fetchUtcTicks = 0;
  std::int64_t throttledUntilUtcTicks = 0;
};

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults) = 0;
  /// A fetch younger than `cacheSeconds`, also of an earlier launch, is answered from the cache.
  virtual void Fetch(double cacheSeconds, CloudCallback done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Makes the fetched values the ones that are read.
  virtual void Activate() = 0;

  /// The activated value, else the default, else "".
  virtual std::string GetString(const std::string& key) const = 0;
  /// These read 0 or false from a text that is no such value.
  std::int64_t GetLong(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBool(const std::string& key) const;
};

/// A mobile cloud platform. Every callback, also of its services, runs in a later Poll.
class Cloud {
 public:
  virtual ~Cloud() = default;

  virtual void CheckDependencies(std::function<void(CloudStatus)> done) = 0;
  virtual CloudMessaging& Messaging() = 0;
  virtual RemoteConfig& Config() = 0;

  virtual void Poll() = 0;
};

/// Answers from cloud.json in the data folder; docs/platform.md describes the file.
std::unique_ptr<Cloud> OpenLocalCloud(Files& files, const Clock& clock);

}  // namespace edgewise::platform
