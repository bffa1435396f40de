#pragma once

#include "bake/model/fields.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Shapes that melt into one smooth surface, each lending its colour and joint to what lies near it.
struct Blend {
  struct Member {
    Field field;
    float smooth = 0;  ///< How widely it melts into the members before it.
    bool cut = false;
    Value color;
    std::vector<int> joints;
  };

  std::vector<Member> members;

  Triangles Mesh(int budget, float cell) const;
  void Paint(Triangles& triangles, const mat4& toModel) const;
  /// Whether every member names a single joint, so that Skin can weigh by the members' own surfaces.
  bool NamesJoints() const;
  void Skin(Triangles& triangles, float softness) const;
};

}  // namespace edgewise::bake::model
