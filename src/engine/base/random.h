#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/base/math.h"

namespace edgewise {

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Int(int min, int max);
  /// From `min` to `max`, both included.
  float Float(float min = 0, float max = 1);
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("cannot pick from an empty list");
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state_;
};

/// The running engine's stream, for everything that decides play.
RandomSource& Random();
/// A second stream for decoration (particles, shakes), so that retouching an effect leaves the
/// draws of a seeded run as they were.
RandomSource& CosmeticRandom();

}  // namespace edgewise
