#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace edgewise::platform {

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  std::int64_t UtcTicks() const override;
  std::int64_t UtcOffsetTicks() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// What the clocks of a zone ("America/Chicago", "Central Standard Time") show at a universal time.
/// Empty when the system does not know the zone.
std::optional<std::int64_t> TicksInZone(std::string_view zone, std::int64_t utcTicks);

}  // namespace edgewise::platform
