/*
 * Measures elapsed time on the monotonic clock, so that resetting the system's time does not
 * disturb it, and takes universal time and the local offset from the system clock. Another zone's
 * time comes from the same offset lookup, run while the process's TZ setting points at that zone's
 * file.
 */
#include "platform/system_clock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace edgewise::platform {
namespace {

constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo/";
constexpr std::pair<std::string_view, std::string_view> kZoneAliases[] = {
    {"Eastern Standard Time", "America/New_York"},
    {"Central Standard Time", "America/Chicago"},
    {"Mountain Standard Time", "America/Denver"},
    {"Pacific Standard Time", "America/Los_Angeles"},
};

// Answers for the given moment, not for now, so summer time counts: in New York the offset is
// -18000 seconds in January and -14400 in July.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
  const std::time_t time = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_gmtoff * kTicksPerSecond;
}

/// The C library converts only to the process's own zone, so this borrows that setting for a moment.
class ScopedZone {
 public:
  explicit ScopedZone(const std::string& file) {
    if (const char* zone = std::getenv("TZ")) original_ = zone;
    // The colon makes the C library take the rest as a file's path, not as a rule.
    setenv("TZ", (":" + file).c_str(), 1);
    tzset();
  }
  ~ScopedZone() {
    original_ ? setenv("TZ", original_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> original_;
};

}  // namespace

double SystemClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::UtcTicks() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::int64_t SystemClock::UtcOffsetTicks() const {
  return LocalOffsetAt(UtcTicks());
}

std::optional<std::int64_t> TicksInZone(std::string_view zone, std::int64_t utcTicks) {
  for (const auto& [alias, name] : kZoneAliases) {
    if (zone == alias) zone = name;
  }
  const std::string file = std::string(kZoneFolder).append(zone);
  std::error_code ignored;
  // Refusing dots keeps a name such as `../x` from leaving the folder.
  if (zone.find('.') != zone.npos || !std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  const ScopedZone borrowed(file);
  return utcTicks + LocalOffsetAt(utcTicks);
}

}  // namespace edgewise::platform
