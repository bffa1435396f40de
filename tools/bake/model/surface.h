#pragma once

#include <functional>

#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Adds a triangle unless it has no area.
void AddTriangle(Triangles& triangles, const Vertex& a, const Vertex& b, const Vertex& c);
/// Adds a sheet of quads that faces along cross(growing column, growing row).
void AddSheet(Triangles& triangles, int columns, int rows, const std::function<Vertex(int, int)>& at);
/// The normal of the triangle whose first vertex is at `first`.
vec3 FaceNormal(const Triangles& triangles, size_t first);
/// Rounds the shading over every edge that bends by less than `creaseDegrees`.
void ComputeNormals(Triangles& triangles, float creaseDegrees);
/// Moves the triangles, keeping them facing outwards when the matrix mirrors.
void Move(Triangles& triangles, const mat4& matrix);
Bounds BoundsOf(const Triangles& triangles);

}  // namespace edgewise::bake::model
