#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/model/maths.h"

namespace edgewise::bake::model {

inline constexpr float kFramesPerSecond = 60;
inline constexpr int kMaxJoints = 48;

struct Vertex {
  vec3 position{0};
  vec3 normal{0};
  vec2 uv{0};
  vec4 color{1};         ///< Linear.
  glm::ivec4 joints{0};  ///< Indices of nodes.
  vec4 weights{0};       ///< All zero where the vertex is not skinned.
};

/// Three vertices to a triangle, ordered so that cross(b - a, c - a) points outwards.
using Triangles = std::vector<Vertex>;

struct Material {
  std::string name;
  vec4 color{1};
  std::string texture;  ///< Relative to the baked file.
  std::string alphaMode = "OPAQUE";
  bool doubleSided = false;
  bool unlit = false;
};

struct Node {
  std::string name;
  int parent = -1;
  Transform local;
  std::map<int, Triangles> surfaces;  ///< By material.
  bool skinned = false;
};

enum class Property { Position, Rotation, Scale };

struct Channel {
  int node = 0;
  Property property = Property::Rotation;
  std::vector<float> times;
  std::vector<vec4> values;
};

struct Event {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<Event> events;

  float Duration() const;
};

/// A model in game coordinates. Parents come before their children, and the joints before all else.
struct Model {
  std::vector<Node> nodes;
  int jointCount = 0;
  std::vector<Material> materials;
  std::vector<Clip> clips;

  /// The index of a node, or -1.
  int Find(const std::string& name) const;
  std::vector<Transform> RestPose() const;
  /// The pose at a time of one of `owner`'s clips, whose channels bind to this model by node name.
  std::vector<Transform> Sample(const Model& owner, const Clip& clip, float time) const;
  /// Each node's place in the model's space.
  std::vector<mat4> Place(const std::vector<Transform>& pose) const;
  int TriangleCount() const;
  int DrawCallCount() const;
};

}  // namespace edgewise::bake::model
