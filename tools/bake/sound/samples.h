#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace edgewise::bake {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// Mono sound; full scale is -1 to 1.
using Samples = std::vector<double>;

inline size_t SampleCount(double seconds) {
  return std::lround(seconds * kSampleRate);
}
inline double Seconds(size_t samples) {
  return static_cast<double>(samples) / kSampleRate;
}
inline double FromDecibels(double decibels) {
  return std::pow(10, decibels / 20);
}
inline double FromSemitones(double semitones) {
  return std::exp2(semitones / 12);
}

/// What to multiply by every `step` seconds to fall by 60 dB in `decay` seconds.
inline double DecayFactor(double step, double decay) {
  return FromDecibels(-60 * step / decay);
}

double Peak(std::span<const double> samples);
void Scale(Samples& samples, double gain);
/// Adds `part` from sample `offset` on, lengthening `mix` as needed.
void MixInto(Samples& mix, const Samples& part, size_t offset = 0, double gain = 1);

/// White noise that is the same on every machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}

  /// From -1 to 1.
  double Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int32_t>(state_ >> 32) / 2147483648.0;
  }

 private:
  uint64_t state_;
};

}  // namespace edgewise::bake
