#include "engine/base/motion.h"

namespace edgewise {

float CatchUp(float damping, float seconds) {
  return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

// Waves whose rates share no period, so the sum never visibly repeats.
Vec3 SmoothNoise(double phase) {
  const auto wave = [angle = phase * 2 * kPi](double rate, double shift) {
    return static_cast<float>(0.65 * std::sin(angle * rate + shift) + 0.35 * std::sin(angle * rate * 1.618));
  };
  return {wave(0.83, 1), wave(1.07, 3), wave(0.71, 5)};
}

}  // namespace edgewise
