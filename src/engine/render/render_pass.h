#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/roster.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

class Camera;
class Mesh;
class Renderer;

/// Where a camera stands and how it is turned, for things that face it.
struct View {
  Vec3 position{}, right = kRight, up = kUp, forward = kForward;
  bool isOrthographic = false;
  Mat4 viewProjection{1};

  /// The unit vector from a point toward the viewer.
  Vec3 ToViewer(Vec3 point) const { return isOrthographic ? -forward : Normalized(position - point); }
};

/// One camera's drawing of the world, which renderers add themselves to.
class RenderPass {
 public:
  const View& GetView() const { return view_; }

  /// A batch in world coordinates, unlit and without fog. Renderers that follow each other share its
  /// draw call. Without the depth test its quads show through everything.
  QuadBatch& Quads(bool depthTest = true);
  /// With the renderer's material and lightmap. `joints`, when there are any, stand in for `world`.
  void DrawMesh(const Mesh& mesh, const Renderer& renderer, const Mat4& world,
                std::span<const Mat4> joints = {});

  /// Draws into the framebuffer that is bound.
  void Run(const Camera& camera, Roster<Renderer>& renderers);

 private:
  enum class Queue { Opaque, Transparent, OnTop };
  struct Item {
    const Renderer* renderer;
    Queue queue;
    int order;
    float key;
    std::size_t arrival;
  };

  void Collect(const Camera& camera, Roster<Renderer>& renderers);
  void DrawQueue(Queue queue);
  void FlushQuads();

  View view_;
  std::vector<Item> items_;
  QuadBatch quads_;
  bool quadsTestDepth_ = true;
  /// A software rasteriser starts on the commands that it has been sent only when they are handed over, and
  /// the frame then waits for all of them. Handed over in parts, the first are drawn while the main thread
  /// still shades the vertices of the rest, as a GPU does by itself; on a tiled GPU a hand-over would store
  /// the frame and load it again.
  std::optional<bool> handsOverInParts_;
  int meshesSinceHandOver_ = 0;
};

}  // namespace edgewise
