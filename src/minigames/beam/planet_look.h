#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace edgewise {

/// What shows of a planet: it swells into view, glows and cracks under the beam, and flies apart.
class PlanetLook final : public Component {
 public:
  /// The glow and the cracks spread for that much real time.
  void Heat(float seconds);
  /// The glow fades; the cracks stay.
  void Cool();
  /// Leaves only the core on the planet's object. The shards go on by themselves, even once that is hidden.
  void Shatter();

  /// All that shows, and within it the holder of a model with the nodes "Whole" and "Shard<n>".
  Ref<SceneObject> body, globe;
  Ref<SceneObject> core;
  /// A shell whose picture runs from the pole that faces the beam.
  Ref<MeshRenderer> cracks;
  /// The light that the surface gives off at its hottest.
  Color glow;
  /// How long a burn takes to heat it through.
  float heatTime = 2.5f;
  /// The shards' flight: the multiple of their distance from the middle at which it ends, and its seconds.
  float shardSpread = 4.5f, shardTime = 1.5f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Mend();
  void SetGlow(float share);
  void SetCracks(float share);
  void Fling(SceneObject& shard) const;

  Ref<SceneObject> whole_;
  /// Hidden; copies of them fly.
  std::vector<Ref<SceneObject>> shards_;
  float glowShare_ = 0;

  EDGEWISE_FIELDS(PlanetLook, (Component), body, globe, core, cracks, glow, heatTime, shardSpread, shardTime)
};

}  // namespace edgewise
