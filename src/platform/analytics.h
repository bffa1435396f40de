#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace edgewise::platform {

class Clock;
class Files;

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  /// For services that tell events apart. Others see only Custom, and Activation.
  enum class Kind { Custom, Design, Progression, Resource, Ad, Activation };

  std::string name;
  std::vector<AnalyticsParameter> parameters;
  Kind kind = Kind::Custom;
};

/// One analytics or attribution service. Nothing here fails or waits.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  /// Finishes in a later Poll. Events are accepted before that, too.
  virtual void Start(std::function<void()> done = {}) = 0;
  virtual bool IsStarted() const = 0;

  virtual void Log(const AnalyticsEvent& event) = 0;

  /// On at first. While it is off, nothing is recorded.
  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionTimeout(int seconds) = 0;

  virtual void Poll() = 0;
};

inline constexpr std::uint64_t kAnalyticsFileLimit = 512 * 1024;

/// Writes {"time", "kind", "name", "parameters"} as a line of analytics/<name>.jsonl. A file that is full
/// replaces <name>.old.jsonl, so the two never hold more than twice the limit.
std::unique_ptr<AnalyticsSink> OpenAnalyticsFile(Files& files, const Clock& clock, const std::string& name);

}  // namespace edgewise::platform
