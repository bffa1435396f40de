/*
 * Makes a solid from a flat outline. The outline is turned anticlockwise, which both the ear
 * clipping and the way inwards depend on. Four rings of corners, from back to front, form the
 * sides with their bevels, and the clipped ears close both ends.
 */
#include "bake/model/extrusion.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "bake/model/curves.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

using Outline = std::vector<vec2>;
using Corners = std::array<size_t, 3>;

// Twice the signed area of the triangle, above 0 if it runs anticlockwise.
float Turn(vec2 a, vec2 b, vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Outline ReadAnticlockwise(const Value& part) {
  Outline outline = ReadCurve(part, "outline", true);
  float area = 0;
  // The fan's signed areas add up to that of the outline even where it is hollow, as the surplus
  // cancels out.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

bool IsEar(const Outline& outline, const std::vector<size_t>& left, Corners ear) {
  const vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  // The small tolerance lets corners on a straight line go as flat ears. A point inside the
  // triangle, or on the new edge from c to a, rules the ear out; points that coincide with a
  // corner do not.
  return Turn(a, b, c) >= -1e-9f && std::ranges::none_of(left, [&](size_t other) {
           const vec2 p = outline[other];
           return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
         });
}

std::vector<Corners> ClipEars(const Outline& outline, const Value& where) {
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Corners> ears;
  // Each ear removes one corner, so n corners give n - 2 triangles. Moving on after every ear
  // keeps them from all fanning out of one corner.
  for (size_t at = 0, misses = 0; left.size() > 2; ++at) {
    const size_t count = left.size();
    const Corners ear{left[at % count], left[(at + 1) % count], left[(at + 2) % count]};
    if (IsEar(outline, left, ear)) {
      ears.push_back(ear);
      std::erase(left, ear[1]);
      misses = 0;
    } else if (++misses > count) {
      where.Fail("the outline crosses itself");
    }
  }
  return ears;
}

/// The way in from a corner that keeps a distance of one from both its edges, cut short at sharp points.
vec2 Inwards(const Outline& outline, size_t corner) {
  const size_t count = outline.size();
  const auto normal = [&](size_t edge) {
    const vec2 along = outline[(edge + 1) % count] - outline[edge % count];
    // Left of the direction of travel, which is inside because the outline runs anticlockwise.
    return vec2(Unit({-along.y, along.x, 0}));
  };
  const vec2 before = normal(corner + count - 1), after = normal(corner);
  // On a straight edge this is the normal itself. At a square corner with normals (1, 0) and (0,
  // 1) it is (1, 1), one away from both edges. The lower limit keeps the divisor off 0 where the
  // outline doubles back.
  return (before + after) / std::max(1 + dot(before, after), 0.15f);
}

}  // namespace

Triangles Extrusion(const Value& part) {
  const Outline outline = ReadAnticlockwise(part);
  const float half = part["depth"].Number(0.1f) / 2;
  const vec2 bevel = part["bevel"].Vec2(vec2(0));
  // A bevel deeper than half the depth makes both slopes meet in the middle.
  const float shoulder = std::max(half - bevel.y, 0.f);
  // Each ring is an inset and a z. A depth of 0.2 with a bevel of 0.02 by 0.03 gives z = -0.1,
  // -0.07, 0.07 and 0.1, with the outer two drawn in by 0.02.
  const std::array<vec2, 4> rings{{{bevel.x, -half}, {0, -shoulder}, {0, shoulder}, {bevel.x, half}}};
  Bounds bounds;
  for (vec2 point : outline) bounds.Add({point, 0});

  const auto at = [&](size_t corner, int ring) {
    corner %= outline.size();
    const vec2 point = outline[corner] + Inwards(outline, corner) * rings[ring].x;
    return Vertex{.position = {point, rings[ring].y},
                  .uv = (vec2(bounds.high) - point) / vec2(bounds.Size())};
  };
  Triangles triangles;
  AddSheet(triangles, int(outline.size()), 3, at);
  // The ears are found on the full outline, and their corner numbers then serve for the inset
  // rings at both ends.
  for (const auto& [a, b, c] : ClipEars(outline, part["outline"])) {
    AddTriangle(triangles, at(a, 3), at(b, 3), at(c, 3));
    // The reversed order makes the back face the other way.
    AddTriangle(triangles, at(a, 0), at(c, 0), at(b, 0));
  }
  return triangles;
}

}  // namespace edgewise::bake::model
