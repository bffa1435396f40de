/*
 * Sorts durations into buckets whose limits grow by a constant factor, so percentiles need only
 * the counts.
 */
#include "playtest/histogram.h"

#include <algorithm>
#include <cmath>

namespace edgewise::playtest {

/// Bucket n ends at this to the power of n microseconds.
static constexpr double kGrowth = 1.01;
static constexpr double kMicrosecondsPerMs = 1000;

void Histogram::Add(double milliseconds) {
  // 1 ms is 1000 microseconds, which gives 694.2 and so bucket 695, read back as 1.008 ms. Shorter
  // times than a microsecond share bucket 0, and the last bucket takes all that is too long.
  const double bucket = std::log(std::max(milliseconds * kMicrosecondsPerMs, 1.0)) / std::log(kGrowth);
  ++counts_[std::min(static_cast<std::size_t>(std::ceil(bucket)), counts_.size() - 1)];
  ++total_;
}

double Histogram::Percentile(double share) const {
  if (total_ == 0) return 0;
  // Counted from 0: a share of 0.9 of ten durations gives rank 8, the ninth shortest.
  const auto rank = static_cast<std::int64_t>(share * static_cast<double>(total_ - 1));
  std::size_t bucket = 0;
  for (std::int64_t counted = counts_[0]; counted <= rank;) counted += counts_[++bucket];
  return std::round(std::pow(kGrowth, bucket)) / kMicrosecondsPerMs;
}

}  // namespace edgewise::playtest
