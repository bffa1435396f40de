/*
 * Recolours a weapon's glow, particles and trails, and switches all but the glow on and off.
 */
#include "game/fighter/weapon_vfx.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(WeaponVFX, SetActive)

void WeaponVFX::ChangeColor(Color color) {
  if (glow) glow->startColor = color;
  for (const auto& system : particles) system->startColor = color;
  for (const auto& trail : trails) {
    // Each end keeps its own alpha, so the trail's fade survives a new colour.
    trail->startColor = color.WithAlpha(trail->startColor.a);
    trail->endColor = color.WithAlpha(trail->endColor.a);
  }
}

void WeaponVFX::SetActive(bool isActive) {
  for (const auto& system : particles) isActive ? system->Play() : system->Stop();
  for (const auto& trail : trails) trail->emitting = isActive;
}

}  // namespace edgewise
