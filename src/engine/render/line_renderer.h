#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace edgewise {

/// A band that faces the camera. Its material's texture runs along it once, from u = 0 at the start;
/// the material's colour, additive blending and depth test count too.
class RibbonRenderer : public Renderer {
 public:
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;

 protected:
  struct Knot {
    Vec3 position;
    float progress;  ///< 0 at the start, 1 at the end.
  };

  void DrawRibbon(RenderPass& pass, std::span<const Knot> knots, bool isClosed) const;
  float Reach() const { return std::max(startWidth, endWidth); }

  /// Filled while drawing.
  mutable std::vector<Knot> knots_;

  EDGEWISE_FIELDS(RibbonRenderer, (Renderer), startWidth, endWidth, startColor, endColor)
};

/// A line through points.
class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;

  Bounds WorldBounds() const override;

 private:
  void Draw(RenderPass& pass) const override;
  Vec3 ToWorld(Vec3 position) const { return useWorldSpace ? position : Object().ToWorld(position); }

  EDGEWISE_FIELDS(LineRenderer, (RibbonRenderer), positions, useWorldSpace, loop)
};

/// The path that its object took lately, rounded off, starting at the object. Disabling it wipes it.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer() { endWidth = 0; }

  /// How long a point stays, in game time.
  float time = 0.25f;
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void Clear() { points_.clear(); }
  Bounds WorldBounds() const override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  struct System;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(RenderPass& pass) const override;
  void Advance();

  std::vector<Point> points_;  ///< The newest first.

  EDGEWISE_FIELDS(TrailRenderer, (RibbonRenderer), time, minVertexDistance, emitting)
};

}  // namespace edgewise
