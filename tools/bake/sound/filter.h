#pragma once

#include <algorithm>

#include "bake/sound/samples.h"

namespace edgewise::bake {

/// A two-pole state-variable filter, which stays stable however fast its frequency is swept.
class Filter {
 public:
  /// The resonance at which the response has no bump.
  static constexpr double kFlat = 0.707;

  struct Output {
    double low;
    /// Passes the tuned frequency at its own level, whatever the resonance.
    double band;
    double high;
  };

  explicit Filter(double hertz = 1000, double resonance = kFlat) { Tune(hertz, resonance); }

  void Tune(double hertz, double resonance) {
    gain_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    damping_ = 1 / resonance;
  }

  Output Process(double input) {
    const double high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const double band = band_ + gain_ * high;
    const double low = low_ + gain_ * band;
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    return {low, band * damping_, high};
  }

 private:
  double gain_ = 0;
  double damping_ = 0;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace edgewise::bake
