#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace edgewise {

/// The keys of one property of one node, to be blended linearly. There is at least one, and times rise.
struct ClipChannel {
  enum class Property { Position, Rotation, Scale };

  std::string node;
  Property property = Property::Position;
  std::vector<float> times;
  /// Local to the node's parent. A rotation is a quaternion's x, y, z, w; the others leave w at 0.
  std::vector<Vec4> values;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct ModelClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipEvent> events;  ///< By time.
  std::vector<ClipChannel> channels;
};

struct ModelSkin {
  static constexpr int kMaxJoints = 48;

  std::vector<int> joints;  ///< Nodes.
  std::vector<Mat4> inverseBinds;
};

struct ModelSurface {
  Asset<Mesh> mesh;
  Asset<Material> material;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  std::vector<ModelSurface> surfaces;
  Asset<const ModelSkin> skin;
};

/// What a glTF file holds, in the game's coordinates. Named as a template, the file becomes an object
/// with one descendant for each node, and a renderer for each surface.
struct Model {
  /// By its path in the content: "models/key.glb".
  static Asset<Model> Load(const std::string& path);

  const ModelClip* FindClip(std::string_view name) const;

  std::vector<ModelNode> nodes;
  std::vector<ModelClip> clips;
};

}  // namespace edgewise
