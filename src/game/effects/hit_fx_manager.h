#pragma once

#include <cstdint>
#include <string>

#include "core/singletons/singleton_mono.h"
#include "engine/particles/particle_system.h"
#include "engine/render/world_text.h"
#include "game/config/game_config.h"
#include "game/effects/pool_object.h"

namespace edgewise {

/// The sparks, cuts and floating numbers of hits. `playerPos` is always the slot of the fighter who is hit.
class HitFxManager final : public SingletonMono<HitFxManager> {
 public:
  /// A spark, if asked for, and the number or "Blocked". `duration` is not used.
  void ShowFx(std::int64_t dame, PlayerPos playerPos, HitPos hitPos, Vec3 pos, bool isBlocked,
              bool isCriticalHit, float duration, bool isShowParticle);
  /// A cut at `pos`, turned by `hitAngle` within its parent.
  void ShowSlashHit(Vec3 hitAngle, Ref<SceneObject> parent, Vec3 pos);
  void ShowSlashHit(std::int64_t dame, PlayerPos playerPos, Vec3 hitAngle, Ref<SceneObject> parent, Vec3 pos,
                    bool isBlocked, bool isCriticalHit);
  void ShowHitAsteroidFx(std::int64_t dame, Vec3 pos);
  void ShowBreakPlanetFx(Vec3 pos);

  float time2Live = 2;  ///< Of numbers, sparks and cuts, in real seconds.
  int poolCount = 10;
  Ref<ParticleSystem> heightHitfx, midHitfx, lowHitfx, defendFx, hitBuffFx, hitAsteroidFx, hitPlanetFx;
  Ref<SceneObject> slashHitFx;
  Ref<WorldText> txtDame;

  PoolObject heightFxPool, midFxPool, lowFxPool, txtPool, defendFxPool, hitBuffFxPool, hitAsteriodPool,
      hitPlanetPool, slashHitPool;

 private:
  void OnStart() override;
  void ShowSpark(PlayerPos playerPos, HitPos hitPos, Vec3 pos, bool isBlocked, bool isCriticalHit);
  void FloatText(const std::string& text, Color color, Vec3 pos, float sideOffset);

  EDGEWISE_FIELDS(HitFxManager, (SingletonMono<HitFxManager>), time2Live, poolCount, heightHitfx, midHitfx,
                  lowHitfx, defendFx, hitBuffFx, hitAsteroidFx, hitPlanetFx, slashHitFx, txtDame)
};

}  // namespace edgewise
