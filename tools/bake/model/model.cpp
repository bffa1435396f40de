/*
 * Looks up, poses and measures a model. Sample lays a clip's channels over the rest pose, giving
 * one local transform for each node, and Place multiplies these down the tree into matrices in the
 * model's space. A pose is indexed as `nodes` is, so it fits the node order it was made with.
 */
#include "bake/model/model.h"

#include <algorithm>

namespace edgewise::bake::model {
namespace {

void ApplyChannel(const Channel& channel, float time, Transform& transform) {
  const auto& times = channel.times;
  // Needs at least one key, with rising times. At 1.5 among keys at 0, 1 and 2, `next` is 2,
  // `last` is 1 and t is 0.5. Times outside the keys hold the nearest one, and a lone key makes
  // both indices 0, which skips the division by zero.
  const size_t next =
      std::min<size_t>(std::ranges::upper_bound(times, time) - times.begin(), times.size() - 1);
  const size_t last = next ? next - 1 : 0;
  const float t = next == last ? 0 : glm::clamp((time - times[last]) / (times[next] - times[last]), 0.f, 1.f);
  const vec4 a = channel.values[last], b = channel.values[next];
  switch (channel.property) {
    case Property::Position: transform.position = mix(a, b, t); break;
    case Property::Scale: transform.scale = mix(a, b, t); break;
    // Values keep w last, but the quat constructor takes it first.
    case Property::Rotation: transform.rotation = slerp(quat(a.w, vec3(a)), quat(b.w, vec3(b)), t); break;
  }
}

}  // namespace

float Clip::Duration() const {
  float duration = 0;
  for (const Channel& channel : channels) duration = std::max(duration, channel.times.back());
  return duration;
}

int Model::Find(const std::string& name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  return found == nodes.end() ? -1 : int(found - nodes.begin());
}

std::vector<Transform> Model::RestPose() const {
  std::vector<Transform> pose;
  for (const Node& node : nodes) pose.push_back(node.local);
  return pose;
}

std::vector<Transform> Model::Sample(const Model& owner, const Clip& clip, float time) const {
  std::vector<Transform> pose = RestPose();
  for (const Channel& channel : clip.channels) {
    // The channel's index counts `owner`'s nodes, which may be ordered differently here. A node
    // this model lacks is skipped.
    const int node = Find(owner.nodes[channel.node].name);
    if (node >= 0) ApplyChannel(channel, time, pose[node]);
  }
  return pose;
}

std::vector<mat4> Model::Place(const std::vector<Transform>& pose) const {
  std::vector<mat4> places;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The parent's matrix is already in `places` only because parents precede their children.
    places.push_back(nodes[i].parent < 0 ? pose[i].Matrix() : places[nodes[i].parent] * pose[i].Matrix());
  }
  return places;
}

int Model::TriangleCount() const {
  size_t vertices = 0;
  for (const Node& node : nodes) {
    for (const auto& [material, triangles] : node.surfaces) vertices += triangles.size();
  }
  return int(vertices / 3);
}

int Model::DrawCallCount() const {
  size_t calls = 0;
  for (const Node& node : nodes) calls += node.surfaces.size();
  return int(calls);
}

}  // namespace edgewise::bake::model
