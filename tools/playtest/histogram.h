#pragma once

#include <array>
#include <cstdint>

namespace edgewise::playtest {

/// Counts durations from a microsecond to over a minute, each to within 1 %, in the same room however
/// many there are.
class Histogram {
 public:
  void Add(double milliseconds);
  /// The milliseconds within which that share of the durations stayed; 0 without any.
  double Percentile(double share) const;

 private:
  std::array<std::int64_t, 1850> counts_{};
  std::int64_t total_ = 0;
};

}  // namespace edgewise::playtest
