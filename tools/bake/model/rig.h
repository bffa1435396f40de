#pragma once

#include "bake/model/document.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Adds the joints of "skeleton" and then the plain "nodes" to an empty model.
void BuildRig(const Document& document, Model& model);
/// "ArmL" for "ArmR" and the other way round; any other name as it is.
std::string OtherSide(const std::string& name);
/// The node that `name` names, or its twin on the other side if `mirrored` and it has one.
int FindNode(const Model& model, const Value& name, bool mirrored = false);
/// A point and Euler angles as seen in the mirror x = 0.
inline vec3 MirrorPoint(vec3 point) {
  return {-point.x, point.y, point.z};
}
inline vec3 MirrorAngles(vec3 angles) {
  return -MirrorPoint(angles);
}

}  // namespace edgewise::bake::model
