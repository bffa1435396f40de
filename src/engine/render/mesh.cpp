/*
 * Makes the built-in shapes and readies a mesh for drawing. The shapes are laid out as grids:
 * ShapeBuilder gathers vertices and indices from one or more grids, and Finish moves them into a
 * Mesh. The constructor measures the boxes and the index count once, so that they outlast
 * ReleaseTriangles.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl_objects.h"

namespace edgewise {
namespace {

class ShapeBuilder {
 public:
  /// `at(uv)` gives the position and the normal; seen from outside, u runs right and v up.
  template <class At>
  void AddGrid(int columns, int rows, At at) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        const auto [position, normal] = at(uv);
        vertices_.push_back({position, normal, uv, uv});
        if (row == rows || column == columns) continue;
        // A 1 by 1 grid has corners 0 and 1 below, 2 and 3 above, giving 0 2 3 and 0 3 1:
        // clockwise from outside, as fronts must be.
        const std::uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
        indices_.insert(indices_.end(), {low, high, high + 1, low, high + 1, low + 1});
      }
    }
  }

  void AddSquare(Quat turn, float distance) {
    AddGrid(1, 1, [&](Vec2 uv) { return std::pair(turn * Vec3(uv - 0.5f, -distance), turn * -kForward); });
  }

  Asset<Mesh> Finish() { return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_)); }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

std::pair<Vec3, Vec3> OnSphere(Vec2 uv) {
  // The first and last columns meet at the same place but keep vertices of their own, with u at 0
  // and 1, so that the picture does not run backwards across the seam.
  const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
  return {normal / 2.f, normal};
}

}  // namespace

Asset<Mesh> Mesh::Load(const std::string& name) {
  constexpr int kSphereColumns = 24, kSphereRows = 14;
  constexpr Vec3 kCubeFaces[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};
  ShapeBuilder shape;
  if (name == "Quad") {
    shape.AddSquare(kNoRotation, 0);
  } else if (name == "Cube") {
    for (const Vec3 face : kCubeFaces) shape.AddSquare(FromEuler(face), 0.5f);
  } else if (name == "Sphere") {
    shape.AddGrid(kSphereColumns, kSphereRows, OnSphere);
  } else {
    throw ContentError("no mesh \"" + name + "\"; expected Quad, Cube or Sphere");
  }
  return shape.Finish();
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      indexCount_(static_cast<int>(indices_.size())),
      gpu_(std::make_unique<gl::MeshState>()) {
  for (const MeshVertex& vertex : vertices_) {
    bounds_.Enclose(vertex.position);
    // A joint without weight is left out, or its box would grow round vertices that it never
    // moves. With joints 2 and 5 weighted, the list grows to six boxes.
    for (int i = 0; i < 4; ++i) {
      if (vertex.weights[i] <= 0) continue;
      jointBounds_.resize(std::max<std::size_t>(jointBounds_.size(), vertex.joints[i] + 1));
      jointBounds_[vertex.joints[i]].Enclose(vertex.position);
    }
  }
}

Mesh::~Mesh() = default;

void Mesh::ReleaseTriangles() const {
  vertices_ = {};
  indices_ = {};
}

}  // namespace edgewise
