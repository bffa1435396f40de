#pragma once

#include "engine/base/math.h"

namespace edgewise {

/// The share of a gap that closes in `seconds`, such that a hundredth is left after `damping` seconds at
/// any frame rate.
float CatchUp(float damping, float seconds);

/// Three unrelated values that wander smoothly within -1..1, swinging about once per unit of `phase`.
Vec3 SmoothNoise(double phase);

}  // namespace edgewise
