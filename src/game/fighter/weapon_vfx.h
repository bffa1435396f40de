#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"

namespace edgewise {

/// The light on a blade: a glow that is always there, and sparkles and a trail while it is swung.
class WeaponVFX final : public Component {
 public:
  void ChangeColor(Color color);
  void SetActive(bool isActive);

  Ref<ParticleSystem> glow;
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Ref<TrailRenderer>> trails;

  EDGEWISE_FIELDS(WeaponVFX, (Component), glow, particles, trails)
};

}  // namespace edgewise
