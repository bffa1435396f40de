#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace edgewise {
namespace {

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Expo(float t) {
  return std::exp2(10 * (t - 1));
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A ball dropped at t = 1 and watched backwards: each hop takes half as long as the one before.
float Bounce(float t) {
  constexpr float kFall = 1 / 2.75f;
  float apex = 1, halfHop = kFall;
  for (int hop = 0; hop < 3 && t < apex - halfHop; ++hop) {
    apex -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return (Quad(halfHop) - Quad(t - apex)) / Quad(kFall);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // After Linear, each family has three eases in a row: in, out, in and out.
  constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace edgewise
