#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/content/library.h"

namespace edgewise {

namespace gl {
struct MeshState;
}

struct MeshVertex {
  Vec3 position{};
  Vec3 normal = kUp;
  Vec2 uv{};
  Vec2 lightmapUv{};
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};  ///< sRGB.
  std::array<std::uint8_t, 4> joints{};
  Vec4 weights{};
};

/// Triangles that never change. Their fronts are the sides from which they run clockwise.
class Mesh {
 public:
  /// "Quad" (facing -z), "Cube" or "Sphere": one unit across, round the origin.
  static Asset<Mesh> Load(const std::string& name);
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
  ~Mesh();

  /// Empty once the driver has its own copy.
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  int IndexCount() const { return indexCount_; }
  /// Gives back the memory of the vertices and indices, once the driver has its own copy of them: the game
  /// reads them only to upload them.
  void ReleaseTriangles() const;
  const Bounds& LocalBounds() const { return bounds_; }
  /// For each joint, the box round the vertices that it moves.
  const std::vector<Bounds>& JointBounds() const { return jointBounds_; }

  /// The renderer's side of it.
  gl::MeshState& Gpu() const { return *gpu_; }

 private:
  mutable std::vector<MeshVertex> vertices_;
  mutable std::vector<std::uint32_t> indices_;
  int indexCount_;
  Bounds bounds_;
  std::vector<Bounds> jointBounds_;
  std::unique_ptr<gl::MeshState> gpu_;
};

}  // namespace edgewise
