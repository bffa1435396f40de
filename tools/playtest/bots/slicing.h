#pragma once

#include <vector>

#include "engine/base/math.h"

/// A player's eye for the fruit game.
namespace edgewise::playtest {

inline constexpr int kFramesPerSlashLeg = 2;

/// Whether the blade is in the player's hand.
bool IsSlicing();
/// The corners, in window pixels, of a stroke that starts now and meets ripe fruit and no bomb. Empty when it
/// is better to wait.
std::vector<Vec2> PlanSlash();

}  // namespace edgewise::playtest
