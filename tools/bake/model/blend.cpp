/*
 * Joins several distance fields into one surface, and spreads colours and joint weights over it by
 * how near each member's own surface is. Mesh makes the triangles; Paint and Skin then fill in
 * their vertices. Skin relies on NamesJoints having returned true.
 */
#include "bake/model/blend.h"

#include <algorithm>

#include "bake/model/meshing.h"
#include "bake/model/paint.h"
#include "bake/model/skinning.h"

namespace edgewise::bake::model {

Triangles Blend::Mesh(int budget, float cell) const {
  Field whole;
  for (const Member& member : members) {
    // A cut only takes away, so it cannot widen the bounds.
    if (member.cut) continue;
    // The bounds came from flat triangles, which lie a little inside the true shape.
    const vec3 margin = member.field.bounds.Size() * 0.06f + member.smooth / 2;
    whole.bounds.Add(member.field.bounds.low - margin);
    whole.bounds.Add(member.field.bounds.high + margin);
  }
  // With nothing but cuts there is no surface to mesh.
  if (whole.bounds.Size().x <= 0) return {};
  whole.distance = [this](vec3 point) {
    float nearest = 1e9f;
    for (const Member& member : members) {
      const float own = member.field.distance(point);
      // Distances are negative inside. Negating before and after turns the smooth minimum into a
      // smooth maximum of the shape so far and the cut's outside, so a cut bites only into the
      // members listed before it.
      nearest =
          member.cut ? -SmoothMin(-nearest, own, member.smooth) : SmoothMin(nearest, own, member.smooth);
    }
    return nearest;
  };
  return MeshField(whole, budget, cell);
}

void Blend::Paint(Triangles& triangles, const mat4& toModel) const {
  std::vector<vec4> sums(triangles.size(), vec4(0));
  std::vector<float> totals(triangles.size());
  for (const Member& member : members) {
    // This overwrites the colours in the triangles, which serve as scratch space until the last
    // loop stores the blend.
    model::Paint(triangles, member.color, toModel);
    for (size_t i = 0; i < triangles.size(); ++i) {
      const float gap = std::abs(member.field.distance(triangles[i].position)) + member.smooth / 8 + 1e-3f;
      // The fourth power lets the nearest member dominate: one twice as far away counts a
      // sixteenth. The small constant in the gap avoids a division by zero on a member's surface.
      const float share = std::pow(gap, -4.f);
      sums[i] += triangles[i].color * share;
      totals[i] += share;
    }
  }
  for (size_t i = 0; i < triangles.size(); ++i) triangles[i].color = min(sums[i] / totals[i], 1.f);
}

bool Blend::NamesJoints() const {
  return std::ranges::all_of(members,
                             [](const Member& member) { return member.cut || member.joints.size() == 1; });
}

void Blend::Skin(Triangles& triangles, float softness) const {
  for (Vertex& vertex : triangles) {
    std::vector<Pull> pulls;
    for (const Member& member : members) {
      if (!member.cut) pulls.push_back({member.joints[0], member.field.distance(vertex.position)});
    }
    Weigh(vertex, pulls, softness);
  }
}

}  // namespace edgewise::bake::model
