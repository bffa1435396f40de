/*
 * Decides which joints move each vertex and by how much. Joints become line segments in the rest
 * pose, a vertex's distances to those segments become pulls, and the pulls become up to four
 * weights. The vertices must therefore be in the model's space at rest.
 */
#include "bake/model/skinning.h"

#include <algorithm>

#include "bake/model/rig.h"

namespace edgewise::bake::model {
namespace {

constexpr float kLeastShare = 0.02f;

struct Bone {
  int joint;
  vec3 from, to;
};

/// A bone runs from a joint to its first child; one without children carries on a little the way it came.
Bone BoneOf(const Model& model, const std::vector<mat4>& places, int joint) {
  const vec3 from = places[joint][3];
  // Starting after `joint` is enough, since a parent is added to the model before its children.
  for (int child = joint + 1; child < model.jointCount; ++child) {
    if (model.nodes[child].parent == joint) return {joint, from, places[child][3]};
  }
  return {joint, from, from + model.nodes[joint].local.position / 2.f};
}

}  // namespace

std::vector<int> ReadJoints(const Model& model, const Value& bone, bool mirrored) {
  std::vector<int> joints;
  if (bone.IsText() && bone.Text() == "auto") {
    // Starts at 1, which leaves out the root joint.
    for (int joint = 1; joint < model.jointCount; ++joint) joints.push_back(joint);
    if (joints.empty()) bone.Fail("there is no skeleton");
    return joints;
  }
  for (const Value& name : bone.OneOrMore()) {
    joints.push_back(FindNode(model, name, mirrored));
    if (joints.back() >= model.jointCount) name.Fail("expected a joint of the skeleton");
  }
  return joints;
}

void Weigh(Vertex& vertex, const std::vector<Pull>& pulls, float softness) {
  std::vector<Pull> nearest = pulls;
  std::ranges::stable_sort(nearest, {}, &Pull::distance);
  vertex.joints = glm::ivec4(0);
  vertex.weights = vec4(0);
  int used = 0;
  for (const Pull& pull : nearest) {
    // Subtracting the least share makes a joint fade to 0 at the cutoff instead of jumping. At a
    // softness of 0.1, distances 0.2 and 0.3 give 0.98 and 0.348, which become weights of about
    // 0.74 and 0.26.
    const float share = std::exp((nearest[0].distance - pull.distance) / softness) - kLeastShare;
    if (used == 4 || share <= 0) break;
    // A joint may pull more than once; its nearest pull came first and is the one that counts.
    if (std::count(&vertex.joints.x, &vertex.joints.x + used, pull.joint)) continue;
    vertex.joints[used] = pull.joint;
    vertex.weights[used++] = share;
  }
  // Without pulls the weights stay 0, and dividing would give NaN.
  if (used) vertex.weights /= dot(vertex.weights, vec4(1));
}

void Skin(Triangles& triangles, const Model& model, const std::vector<int>& joints, float softness) {
  const std::vector<mat4> places = model.Place(model.RestPose());
  std::vector<Bone> bones;
  bones.reserve(joints.size());
  for (int joint : joints) bones.push_back(BoneOf(model, places, joint));
  for (Vertex& vertex : triangles) {
    std::vector<Pull> pulls;
    pulls.reserve(bones.size());
    for (const auto& [joint, from, to] : bones) {
      pulls.push_back(
          {joint, distance(vertex.position, mix(from, to, AlongSegment(vertex.position, from, to)))});
    }
    Weigh(vertex, pulls, softness);
  }
}

}  // namespace edgewise::bake::model
