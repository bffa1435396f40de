#pragma once

#include <optional>

#include "bake/model/document.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Three joints in a row, whose last is put where a pose wants it.
struct Chain {
  std::string name;
  int upper = 0, middle = 0, end = 0;
  vec3 bend{0, 0, 1};      ///< Where the middle joint points at rest.
  quat tool = kNoTurn;     ///< Takes +z to where the held thing points at rest, and +y to its edge.
  int space = -1;          ///< The node that carries the goal along, unless a pose names another.
  std::vector<vec3> sole;  ///< Points at rest that are kept above the ground.
};

struct JointPose {
  vec3 angles{0};
  vec3 move{0};
  vec3 scale{1};
};

/// Where a chain ends. Places and directions are those of the model at rest, carried along by `space`.
struct Goal {
  vec3 at{0};
  int space = -1;
  bool fromNode = false;  ///< Whether `at` counts from the node of `space` and not from the model's origin.
  std::optional<vec3> bend, angles, aim, edge;

  bool operator==(const Goal&) const = default;
};

struct Pose {
  std::vector<JointPose> joints;           ///< By node.
  std::vector<std::optional<Goal>> goals;  ///< By chain; a chain without one follows its joints' angles.
};

/// The "chains" and "poses" of a source.
class PoseBook {
 public:
  PoseBook(const Document& document, const Model& model);

  const std::vector<Chain>& Chains() const { return chains_; }
  Pose Rest() const;
  /// Lays a pose over another: a name, an object of settings, or a list of those in turn.
  void Overlay(const Value& source, Pose& pose, int depth = 0) const;
  Pose Mirrored(const Pose& pose) const;

 private:
  void AddChain(const std::string& name, const Value& source, bool mirrored);
  int FindChain(const std::string& name) const;
  void SetJoint(int node, const Value& source, JointPose& joint) const;
  void SetGoal(const Chain& chain, const Value& source, std::optional<Goal>& goal) const;
  int Twin(int node) const;

  const Model& model_;
  std::vector<mat4> rest_;
  std::vector<Chain> chains_;
  std::map<std::string, Value> poses_;
};

}  // namespace edgewise::bake::model
