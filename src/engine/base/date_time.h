#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "platform/clock.h"

namespace edgewise {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
  std::int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(seconds * platform::kTicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / platform::kTicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }
  constexpr double TotalDays() const { return TotalHours() / 24; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the wall clock, in ticks from the first moment of year 1, which is also the default
/// and the minimum. It does not know whether it is local or universal.
struct DateTime {
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  ///< The end of year 9999.

  std::int64_t ticks = 0;

  /// Local time.
  static DateTime Now();
  static DateTime UtcNow();
  static constexpr DateTime UnixEpoch() { return {platform::kUnixEpochTicks}; }

  constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::FromDays(1).ticks}; }
  /// Midnight at the start of this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  std::chrono::year_month_day Calendar() const;

  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace edgewise
