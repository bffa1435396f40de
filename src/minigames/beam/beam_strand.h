#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"

namespace edgewise {

/// Shapes the line on its object into one strand of the beam: from the head back toward the muzzle, straight
/// or wound round the others. It throbs while its `source` emits, and then thins away.
class BeamStrand final : public Component {
 public:
  /// The effect at the head; the beam comes from behind its right vector.
  Ref<ParticleSystem> source;
  Ref<SceneObject> muzzle;
  /// The most that is drawn; the rest is behind the camera.
  float length = 60;
  float width = 1;
  /// The share of its width by which it throbs.
  float throb = 0.12f;
  /// Of the winding: its radius, the length of a turn, turns a second, and where in a turn it starts.
  float radius = 0, pitch = 9, spin = 3, phase = 0;

 private:
  void OnEnable() override { strength_ = 1; }
  void OnLateUpdate() override;
  Vec3 Winding(float behindHead, float fromMuzzle) const;

  float strength_ = 1;

  EDGEWISE_FIELDS(BeamStrand, (Component), source, muzzle, length, width, throb, radius, pitch, spin, phase)
};

}  // namespace edgewise
