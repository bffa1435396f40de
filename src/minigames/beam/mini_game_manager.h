#pragma once

#include <cstdint>

#include "core/audio/sfx_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/particles/particle_system.h"
#include "minigames/beam/nova_projectile.h"

namespace edgewise {

class Player;

/// Runs the beam game: the charge while a finger is held, the shot, and the booking of its coins.
///
/// All of the game stands below its object, which outlives the scene and sleeps once another has loaded.
class MiniGameManager final : public Component {
 public:
  /// Empty until one has been created.
  static Ref<MiniGameManager> Ins();

  /// Wakes the game and makes it ready for a shot.
  void SetupMiniGame(Player& player);
  /// Fires, with a power from 0 to 1.
  void DOKamehamehaaaaa(float percentPower);

  float GetBaseVelocity() const { return noveProjectile->baseVelocity; }
  std::int64_t GetCurrentDistanceMove() const { return noveProjectile->GetDistance(); }
  float GetFlytimePercent() const { return noveProjectile->GetFlyTimePercent(); }
  float GetMaxTimeFly() const;
  void OnPreStop() {}

  Ref<CameraBrain> camBrain;
  /// Where the hero stands.
  Ref<SceneObject> initTransform;
  Ref<VirtualCamera> camLookSky, camLookChar;
  Ref<ParticleSystem> kamehameFlashFX, kamehameExplosionFX, kamehameMuzzleFX, prepareProjectile;
  Ref<NovaProjectile> noveProjectile;
  Ref<ParticleSystem> fxSpeed;
  Asset<Material> skyBox;
  Ref<SfxPlayer> sfxPlayer;
  Ref<Player> mainPlayer;
  float timeFlyUnit = 0.35f;
  /// The charge has begun; the finger has been lifted.
  bool hasFire = false, hasFly = false;
  std::int64_t totalReward = 0;
  /// Plays round the hero's feet during the charge.
  Ref<ParticleSystem> chargeAura;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void PlaceHero(Player& player);
  void BeginCharge();
  void ReleaseCharge();
  Routine FireSequence(float power);
  void OnProjectileStop();
  void Sleep();

  EDGEWISE_FIELDS(MiniGameManager, (Component), camBrain, initTransform, camLookSky, camLookChar,
                  kamehameFlashFX, kamehameExplosionFX, kamehameMuzzleFX, prepareProjectile, noveProjectile,
                  fxSpeed, skyBox, sfxPlayer, timeFlyUnit, chargeAura)
};

}  // namespace edgewise
