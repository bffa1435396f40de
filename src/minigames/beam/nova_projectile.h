#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/sfx_player.h"
#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace edgewise {

/// The beam. It flies along its right vector for as long as its power lasts, smashes asteroids, and stands
/// still while it burns into a planet. Every coin that it earns is raised through `onHitAsteriod`.
class NovaProjectile final : public Component {
 public:
  /// The projectile that a collider tagged "Beam" belongs to; empty for any other collider.
  static Ref<NovaProjectile> Of(const Collider& collider);
  /// The mini-game level that the player has reached.
  static int MiniGameLevel();

  // The flight (nova_projectile.cpp).
  /// Back to the start, ready to be fired.
  void Init();
  void Fire(float percentReward);
  /// Flown since the planet line.
  std::int64_t GetDistance() const { return static_cast<std::int64_t>(baseVelocity * eslapedMoving); }
  /// The share of its power that is used up.
  float GetFlyTimePercent() const { return mFlytime == 0 ? 0 : eslapdePowerTime / mFlytime; }
  void DoShake(float duration, float streght, float freq);

  // What it meets (nova_projectile_hits.cpp).
  void OnHitAsteriod(std::int64_t dame, Vec3 pos);
  void OnHitPlanet(float hitTime, SceneObject& planet);
  void ChangeSkyColor();
  void CreatePlanetOnMyWay();

  // Authored.
  Ref<Camera> mainCam;
  Ref<VirtualCamera> camFollow, camLookSky, camStop;
  float baseVelocity = 0, acceleration = 0;
  /// The head, which the player steers. Its parent's axes are the world's.
  Ref<SphereCollider> innerCollider;
  /// Chains of asteroids run on from the middle of its bounds through their upper corner.
  Ref<BoxCollider> forwardCollider;
  Ref<ParticleSystem> beamFxRoot, beamHitPlanetFXRoot;
  int minCoinAsteroid = 5, maxCoinAsteroid = 15;
  int minCoinPlanet = 25, maxCoinPlanet = 50;
  int destroyPlanetCoin = 200;
  Ref<SfxPlayer> sfxPlayerMove, sfxPlayerHit;
  Asset<Material> skyBox;
  /// How far the head can stray from its line: it stays in the picture, and cannot miss a planet.
  float steerLimit = 3.5f;

  bool isFlying = false, isHitPlanet = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ClearCounters();
  void Move();
  void FollowIntoSpace();
  void Steer();
  void SpendPower();
  void StopFlying();
  SceneObject& Head() const { return innerCollider->Object(); }

  void LayAsteroidChain();
  void HideAsteroidChain();
  void PayForBurning();
  std::int64_t DrawPayment() const;
  void PayFromBurn(std::int64_t coins);
  Routine BurnPlanet(Ref<SceneObject> planet, bool canDestroy);
  Routine DestroyPlanet(Ref<SceneObject> planet);
  void LeavePlanet();

  Ref<CameraNoise> channelPerlin;
  Tween delayShakeWait, skyBlend_;
  int currentMiniGameLevel = 1;
  float currentFlyTimeEachPlanet = 0, currentHitTimeEachPlanet = 0;

  Vec3 initPos{}, beginPos{}, myWayDir{};
  /// The pointer and the head when the finger came down.
  Vec3 lastMousePos{}, beginMovePos{};
  bool isCanFly = true;
  bool triggerCreatePLanet = true;
  /// The shot's power, from 0 to 1 and in seconds.
  float currentPercentReward = 0, mFlytime = 0;
  /// Seconds in motion since the shot; of power used; and in motion since the planet line.
  float eslapedTime = 0, eslapdePowerTime = 0, eslapedMoving = 0;

  float lastTimeCreateComboChain = 0;
  std::vector<Ref<SceneObject>> lastComboAsteriod;

  int planetHittedIndex = -1;
  /// The burn's length, how long it has lasted, and the time since its last payment.
  float currentHitTime = 0, eslapedHitTime = 0, eslapedHitPlanet = 0;
  /// The burn's coins: in all, for each payment, and paid so far.
  std::int64_t totalRewardOnHitPLanet = 0, dps = 0, currentRewardCount = 0;
  /// A planet is breaking up.
  bool isPendingHitPlanet = false;

  EDGEWISE_FIELDS(NovaProjectile, (Component), mainCam, camFollow, camLookSky, camStop, baseVelocity,
                  acceleration, innerCollider, forwardCollider, beamFxRoot, beamHitPlanetFXRoot,
                  minCoinAsteroid, maxCoinAsteroid, minCoinPlanet, maxCoinPlanet, destroyPlanetCoin,
                  sfxPlayerMove, sfxPlayerHit, skyBox, steerLimit)
};

}  // namespace edgewise
