/*
 * Deals planets from a list that shrinks with each deal and is refilled when empty, and passes a
 * planet's first touch on to the beam. GetNextPlanet readies a planet through SetUpHitTime, which
 * also clears its touched flag, so a planet answers once per deal.
 */
#include "minigames/beam/planets.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "minigames/beam/nova_projectile.h"

namespace edgewise {

EDGEWISE_COMPONENT(PlanetCollisionTrigger)
EDGEWISE_COMPONENT(PlanetPoolManager)

void PlanetCollisionTrigger::OnCreate() {
  Get<Collider>()->onTriggerEnter.Add(this, &PlanetCollisionTrigger::OnTriggerEnter);
}

void PlanetCollisionTrigger::SetUpHitTime(float hitTime) {
  mhitTime = hitTime;
  isBeingHit = false;
}

void PlanetCollisionTrigger::OnTriggerEnter(Collider& other) {
  // The flag is raised before the toucher is known, so a second contact cannot start a second
  // burn.
  if (std::exchange(isBeingHit, true)) return;
  if (const Ref<NovaProjectile> beam = NovaProjectile::Of(other)) beam->OnHitPlanet(mhitTime, Object());
}

void PlanetPoolManager::Init() {
  // Refilling first makes the loop below reach the planets already dealt as well as those still
  // waiting.
  InitPlanetList();
  for (const Ref<PlanetCollisionTrigger>& planet : availabePlanet) planet->Object().SetActive(false);
}

PlanetCollisionTrigger& PlanetPoolManager::GetNextPlanet() {
  constexpr float kHitTimePerPlanet = 2;
  ++planetInsCount;
  if (availabePlanet.empty()) InitPlanetList();
  // Kept as a copy, since the erase below shifts the list's elements.
  const Ref<PlanetCollisionTrigger> planet = Random().Pick(availabePlanet);
  std::erase(availabePlanet, planet);
  // Grows with each deal: 2 for the first planet, 6 for the third.
  planet->SetUpHitTime(kHitTimePerPlanet * static_cast<float>(planetInsCount));
  // A scaling left from the last use would otherwise go on changing the scale set next.
  KillTweens(planet->Object());
  planet->Object().SetLocalScale(kPlanetScale);
  planet->Object().SetActive(true);
  return *planet;
}

void PlanetPoolManager::CreatePlanet(const NovaProjectile& projectile) {
  const GameConfig& config = GameConfig::Ins();
  const float flyTime = config.GetFlyTimeAndHitTimeForEachPlanet(NovaProjectile::MiniGameLevel()).flyTime;
  // One step is the way flown in flyTime at the base speed: 4 seconds at 10 units per second put
  // planets 40, 80 and 120 units ahead.
  const Vec3 step = projectile.Object().Right() * (flyTime * projectile.baseVelocity);
  for (int i = 1; i <= config.maximumPlanet; ++i)
    GetNextPlanet().Object().SetPosition(projectile.Object().Position() + step * static_cast<float>(i));
}

}  // namespace edgewise
