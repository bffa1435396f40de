#pragma once

#include <cstdint>

namespace edgewise::platform {

/// Wall-clock times count ticks of 100 ns from the first moment of year 1.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

constexpr std::int64_t UnixMilliseconds(std::int64_t ticks) {
  return (ticks - kUnixEpochTicks) / (kTicksPerSecond / 1000);
}

/// The only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the clock was made. Never goes back.
  virtual double Seconds() const = 0;
  /// The wall clock. The player can set it, so it may jump either way.
  virtual std::int64_t UtcTicks() const = 0;
  /// Local time minus universal time.
  virtual std::int64_t UtcOffsetTicks() const = 0;
};

/// A clock that moves only when told to, for tests and the test driver.
class SimulatedClock final : public Clock {
 public:
  /// 2026-01-01, 12:00 UTC.
  static constexpr std::int64_t kDefaultStart = kUnixEpochTicks + 1'767'268'800 * kTicksPerSecond;

  double Seconds() const override { return seconds_; }
  std::int64_t UtcTicks() const override {
    return start_ + static_cast<std::int64_t>(seconds_ * kTicksPerSecond);
  }
  std::int64_t UtcOffsetTicks() const override { return offset_; }

  void Advance(double seconds) { seconds_ += seconds; }
  /// Moves the wall clock alone, as a player does in the device's settings.
  void ShiftWallClock(double seconds) { start_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }
  void SetUtcOffset(std::int64_t ticks) { offset_ = ticks; }

 private:
  double seconds_ = 0;
  std::int64_t start_ = kDefaultStart;
  std::int64_t offset_ = 0;
};

}  // namespace edgewise::platform
