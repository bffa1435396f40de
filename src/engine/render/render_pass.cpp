#include "engine/render/render_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/camera_lighting.h"
#include "engine/render/gl_objects.h"
#include "engine/render/mesh_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "platform/gl_surface.h"

namespace edgewise {
namespace {

/// Enough for a few parts in a busy frame: each part costs the rasteriser's threads a sweep over the frame's
/// tiles, and parts of a few meshes each made frames slower than one part.
constexpr int kMeshesPerHandOver = 12;

}  // namespace

void RenderPass::Run(const Camera& camera, Roster<Renderer>& renderers) {
  const SceneObject& eye = camera.Object();
  view_ = {eye.Position(), eye.Right(),         eye.Up(),
           eye.Forward(),  camera.orthographic, camera.ProjectionMatrix() * camera.ViewMatrix()};
  const Ref<CameraLighting> ownLighting = camera.Get<CameraLighting>();
  const Lighting lighting = ownLighting ? ownLighting->ForPass() : Lighting::Current();
  Engine::Local<MeshPipeline>().Begin(view_, lighting, camera.fog);
  // Asked when drawing, since a window may make its context only then.
  if (!handsOverInParts_) handsOverInParts_ = platform::IsSoftwareRasteriser();
  meshesSinceHandOver_ = 0;
  Collect(camera, renderers);
  DrawQueue(Queue::Opaque);
  if (camera.clear == CameraClear::Sky) DrawSky(camera, lighting, quads_);
  DrawQueue(Queue::Transparent);
  DrawQueue(Queue::OnTop);
}

void RenderPass::Collect(const Camera& camera, Roster<Renderer>& renderers) {
  const Frustum frustum(view_.viewProjection);
  items_.clear();
  renderers.ForEach([&](const Renderer& renderer) {
    if (!camera.cullingMask.Contains(renderer.Object().layer)) return;
    const Bounds bounds = renderer.WorldBounds();
    if (!frustum.Touches(bounds)) return;
    const Queue queue = !renderer.SharedMaterial().depthTest ? Queue::OnTop
                        : renderer.IsTransparent()           ? Queue::Transparent
                                                             : Queue::Opaque;
    const float depth = glm::dot(bounds.Center() - view_.position, view_.forward);
    // Opaque things go by their far ends, near ones first, so that the ground is shaded only where it shows.
    const float key = queue == Queue::Opaque ? depth + glm::length(bounds.Extents()) : -depth;
    items_.push_back({&renderer, queue, renderer.sortingOrder, key, items_.size()});
  });
  std::ranges::sort(items_, {},
                    [](const Item& item) { return std::tuple(item.order, item.key, item.arrival); });
}

void RenderPass::DrawQueue(Queue queue) {
  for (const Item& item : items_) {
    if (item.queue == queue) Guarded([&] { item.renderer->Draw(*this); }, &typeid(*item.renderer));
  }
  FlushQuads();
}

QuadBatch& RenderPass::Quads(bool depthTest) {
  if (depthTest != quadsTestDepth_) FlushQuads();
  quadsTestDepth_ = depthTest;
  quads_.SetTransform(Mat4(1));
  return quads_;
}

void RenderPass::DrawMesh(const Mesh& mesh, const Renderer& renderer, const Mat4& world,
                          std::span<const Mat4> joints) {
  FlushQuads();
  Engine::Local<MeshPipeline>().Draw(mesh, renderer, world, joints);
  if (*handsOverInParts_ && ++meshesSinceHandOver_ == kMeshesPerHandOver) {
    glFlush();
    meshesSinceHandOver_ = 0;
  }
}

void RenderPass::FlushQuads() {
  if (!quads_.IsEmpty()) gl::SetEnabled(GL_DEPTH_TEST, quadsTestDepth_);
  quads_.Flush(view_.viewProjection);
}

}  // namespace edgewise
