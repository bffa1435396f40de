#pragma once

#include "engine/base/bounds.h"
#include "engine/render/material.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/component.h"

namespace edgewise {

class RenderPass;

/// Base of everything that cameras draw. It shows while it runs, to the cameras whose mask has its
/// object's layer. Opaque things come first; the rest follow by sorting order and then from far to near.
/// A kind that overrides OnEnable or OnDisable calls these as well.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  /// Which of the environment's lightmaps lights it, or -1, and its place there: scale, then offset.
  int lightmapIndex = -1;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};
  /// Its mesh was merged with others when baked, which fixed its place in the lightmap.
  bool isPartOfStaticBatch = false;
  /// For whoever bakes lightmaps; nothing casts shadows while the game runs.
  bool castShadows = true;

  /// In the world. An empty box is not drawn.
  virtual Bounds WorldBounds() const = 0;

  /// For reading: others may be using it too.
  const Material& SharedMaterial() const;
  /// For changing: becomes a copy of its own first, if it is shared. Do not keep the reference.
  Material& OwnMaterial();
  void SetMaterial(Asset<Material> shared) { material = std::move(shared); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Called once for each camera that sees it. Must leave the simulation as it is.
  virtual void Draw(RenderPass& pass) const = 0;
  virtual bool IsTransparent() const { return true; }

  /// For kinds that draw quads: the pass's batch and the shading, as the material asks.
  QuadBatch& Quads(RenderPass& pass) const;
  QuadShading MaterialShading() const;
  /// From the object's plane to the world; with `facesCamera`, turned so that the viewer reads it.
  Mat4 PlaneMatrix(const RenderPass& pass, bool facesCamera) const;
  Bounds PlaneBounds(Rect local, bool facesCamera) const;

  Asset<Material> material;

 private:
  friend class RenderPass;

  EDGEWISE_FIELDS(Renderer, (Component), material, sortingOrder, lightmapIndex, lightmapScaleOffset,
                  isPartOfStaticBatch, castShadows)
};

}  // namespace edgewise
