/*
 * Hands the render pass a mesh with its places, and works out the box round it in the world. A
 * plain mesh uses its object's matrix; a skinned one takes a matrix for each joint from
 * JointMatrix, both for drawing and for its box. Draw needs the mesh, and the skin of a skinned
 * one, to be there, while WorldBounds does without.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_pass.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MeshRenderer)
EDGEWISE_COMPONENT(SkinnedMeshRenderer)

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  return mesh->LocalBounds().Transformed(Object().WorldMatrix()).Grown(SharedMaterial().inflate);
}

void MeshRenderer::Draw(RenderPass& pass) const {
  pass.DrawMesh(*mesh, *this, Object().WorldMatrix());
}

Mat4 SkinnedMeshRenderer::JointMatrix(std::size_t joint) const {
  // Where a joint is missing, the renderer's own object takes its place.
  const SceneObject& object = joint < joints.size() && joints[joint] ? *joints[joint] : Object();
  return object.WorldMatrix() * skin->inverseBinds[joint];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds;
  if (!mesh || !skin) return bounds;
  // A vertex whose weights add up to 1 lies between its joints' placements, so the joined boxes
  // hold it.
  for (std::size_t joint = 0; joint < mesh->JointBounds().size(); ++joint)
    bounds.Enclose(mesh->JointBounds()[joint].Transformed(JointMatrix(joint)));
  return bounds.Grown(SharedMaterial().inflate);
}

void SkinnedMeshRenderer::Draw(RenderPass& pass) const {
  Mat4 matrices[ModelSkin::kMaxJoints];
  const std::size_t count = skin->inverseBinds.size();
  for (std::size_t joint = 0; joint < count; ++joint) matrices[joint] = JointMatrix(joint);
  // The joint matrices lead to the world already, hence the identity.
  pass.DrawMesh(*mesh, *this, Mat4(1), std::span(matrices, count));
}

void ReadValue(const ContentNode& node, Asset<const ModelSkin>&) {
  node.Fail("a skin can only come from a model");
}

}  // namespace edgewise
