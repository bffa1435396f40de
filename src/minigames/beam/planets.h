#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/singleton_mono.h"
#include "engine/physics/collider.h"

namespace edgewise {

class NovaProjectile;

/// A planet. It answers only the first thing that touches it.
class PlanetCollisionTrigger final : public Component {
 public:
  void SetUpHP(std::int64_t planetHP) { mHp = planetHP; }
  /// Also makes it answer a touch again.
  void SetUpHitTime(float hitTime);

  std::int64_t mHp = 0;
  float mhitTime = 0;
  bool isBeingHit = false;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other);

  EDGEWISE_FIELDS(PlanetCollisionTrigger, (Component), mHp, mhitTime)
};

/// Deals the planets out in a random order, and lines them up ahead of the beam.
class PlanetPoolManager final : public SingletonMono<PlanetPoolManager> {
 public:
  static constexpr float kPlanetScale = 5;

  /// Takes every planet back.
  void Init();
  void InitPlanetList() { availabePlanet = planetCollisionTriggers; }
  /// Active and at full size. None comes twice until all have come.
  PlanetCollisionTrigger& GetNextPlanet();
  void CreatePlanet(const NovaProjectile& projectile);

  std::vector<Ref<PlanetCollisionTrigger>> planetCollisionTriggers;

 private:
  std::vector<Ref<PlanetCollisionTrigger>> availabePlanet;
  int planetInsCount = 0;

  EDGEWISE_FIELDS(PlanetPoolManager, (SingletonMono<PlanetPoolManager>), planetCollisionTriggers)
};

}  // namespace edgewise
