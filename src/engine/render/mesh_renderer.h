#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace edgewise {

/// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
 public:
  Asset<Mesh> mesh;

  Bounds WorldBounds() const override;

 private:
  void Draw(RenderPass& pass) const override;
  bool IsTransparent() const override { return SharedMaterial().IsTransparent(); }

  EDGEWISE_FIELDS(MeshRenderer, (Renderer), mesh)
};

/// Draws a mesh bent by its joints; its own object's place does not count. Comes from a model.
class SkinnedMeshRenderer : public Renderer {
 public:
  Asset<Mesh> mesh;
  Asset<const ModelSkin> skin;
  /// One for each of the skin's.
  std::vector<Ref<SceneObject>> joints;

  Bounds WorldBounds() const override;

 private:
  void Draw(RenderPass& pass) const override;
  bool IsTransparent() const override { return SharedMaterial().IsTransparent(); }
  Mat4 JointMatrix(std::size_t joint) const;

  EDGEWISE_FIELDS(SkinnedMeshRenderer, (Renderer), mesh, skin, joints)
};

/// Refuses: the field is listed so that it is copied, and only a model can fill it.
void ReadValue(const ContentNode& node, Asset<const ModelSkin>& skin);

}  // namespace edgewise
