#pragma once

#include <array>

#include "bake/model/poses.h"

namespace edgewise::bake::model {

/// A moment between two key poses. The outer two of the four only count on a spline.
struct Mix {
  std::array<const Pose*, 4> poses;
  vec4 weights;
  std::vector<vec3> detours;  ///< By chain: added to its goal, so that a foot lifts or a hand swings wide.
};

/// The nodes' transforms at that moment, with every chain reaching for its goal.
std::vector<Transform> Solve(const Model& model, const std::vector<Chain>& chains, const Mix& mix);

}  // namespace edgewise::bake::model
