/*
 * Collects triangles as a plain list of three vertices each, with no shared indices. Sheets are
 * sampled as a grid and split into triangles, and empty ones are dropped on the way in. Smooth
 * normals are found afterwards by grouping corners that share a place, so separately built sheets
 * shade as one surface where they meet.
 */
#include "bake/model/surface.h"

#include <array>

namespace edgewise::bake::model {
namespace {

constexpr float kWeldsPerMetre = 20000;

float CornerAngle(const Triangles& triangles, size_t corner) {
  const size_t first = corner - corner % 3;
  const auto edge = [&](size_t step) {
    // `first` is a multiple of 3, so steps 1 and 2 reach the triangle's other two corners from any
    // corner.
    return Unit(triangles[first + (corner + step) % 3].position - triangles[corner].position);
  };
  return std::acos(glm::clamp(dot(edge(1), edge(2)), -1.f, 1.f));
}

}  // namespace

void AddTriangle(Triangles& triangles, const Vertex& a, const Vertex& b, const Vertex& c) {
  const vec3 ab = b.position - a.position, ac = c.position - a.position;
  // The limit grows with the square of the sides, so the test judges shape, not size: a tiny but
  // well-formed triangle stays.
  if (length(cross(ab, ac)) <= 1e-5f * std::max(dot(ab, ab), dot(ac, ac))) return;
  triangles.insert(triangles.end(), {a, b, c});
}

void AddSheet(Triangles& triangles, int columns, int rows, const std::function<Vertex(int, int)>& at) {
  std::vector<Vertex> grid;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) grid.push_back(at(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vertex* low = &grid[row * (columns + 1) + column];
      const Vertex* high = low + columns + 1;
      // Both halves share the diagonal from low[0] to high[1]. Where one edge shrinks to a point,
      // as at a pole, one half is dropped and the other remains.
      AddTriangle(triangles, low[0], low[1], high[1]);
      AddTriangle(triangles, low[0], high[1], high[0]);
    }
  }
}

vec3 FaceNormal(const Triangles& triangles, size_t first) {
  const vec3 a = triangles[first].position;
  return Unit(cross(Unit(triangles[first + 1].position - a), Unit(triangles[first + 2].position - a)));
}

void ComputeNormals(Triangles& triangles, float creaseDegrees) {
  std::map<std::array<long, 3>, std::vector<size_t>> cornersAt;
  std::vector<vec3> faces;
  for (size_t i = 0; i < triangles.size(); ++i) {
    // Corners that round to the same cell, 0.05 mm wide, count as one place. The offset keeps
    // common coordinates away from the border between two cells.
    const vec3 p = triangles[i].position * kWeldsPerMetre + 0.123f;
    cornersAt[{std::lround(p.x), std::lround(p.y), std::lround(p.z)}].push_back(i);
    if (i % 3 == 0) faces.push_back(FaceNormal(triangles, i));
  }
  const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  for (const auto& [place, corners] : cornersAt) {
    for (size_t corner : corners) {
      const vec3 own = faces[corner / 3];
      vec3 sum(0);
      for (size_t other : corners) {
        // Faces are compared with the corner's own, so corners at one place can differ and leave a
        // hard edge. Weighting by angle stops a side that is split into two triangles from
        // counting double.
        if (dot(own, faces[other / 3]) >= limit) sum += faces[other / 3] * CornerAngle(triangles, other);
      }
      triangles[corner].normal = Unit(sum, own);
    }
  }
}

void Move(Triangles& triangles, const mat4& matrix) {
  // The inverse transpose keeps normals perpendicular under uneven scaling.
  const mat3 turn = transpose(inverse(mat3(matrix)));
  for (Vertex& vertex : triangles) {
    vertex.position = Apply(matrix, vertex.position);
    vertex.normal = Unit(turn * vertex.normal);
  }
  if (determinant(mat3(matrix)) > 0) return;
  // Mirroring reverses the winding; swapping two corners restores it.
  for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

Bounds BoundsOf(const Triangles& triangles) {
  Bounds bounds;
  for (const Vertex& vertex : triangles) bounds.Add(vertex.position);
  return bounds;
}

}  // namespace edgewise::bake::model
