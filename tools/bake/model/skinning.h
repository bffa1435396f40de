#pragma once

#include "bake/model/model.h"
#include "bake/model/value.h"

namespace edgewise::bake::model {

/// A joint, and how far a vertex is from the flesh or bone that it moves.
struct Pull {
  int joint;
  float distance;
};

/// The joints that a part's "bone" names.
std::vector<int> ReadJoints(const Model& model, const Value& bone, bool mirrored);
/// Shares a vertex among the four nearest joints. A joint's share fades over `softness` metres.
void Weigh(Vertex& vertex, const std::vector<Pull>& pulls, float softness);
/// Weighs triangles in the model's space by their distance to the bones of `joints`.
void Skin(Triangles& triangles, const Model& model, const std::vector<int>& joints, float softness);

}  // namespace edgewise::bake::model
