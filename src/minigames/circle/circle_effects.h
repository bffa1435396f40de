#pragma once

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "minigames/circle/attack_info.h"

namespace edgewise {

/// The cut of a strike, from the pool "EffectSlash".
void ShowSlash(Vec3 position, float angle);
/// That cut, and a text from the pool "DamageUI".
void ShowStrike(const AttackInfoConfigData& attack, Vec3 position, int textDirection);

/// What makes the circle battle's blows felt: sparks, sounds, haptics, a jolt of the camera and a blink of
/// stopped time. Nothing here decides play.
class CircleEffects final : public Component {
 public:
  void Swing();
  void Kill(Vec3 position, float slashAngle);
  void Hurt(Vec3 position, bool isFatal);
  /// A body comes down.
  void Land(Vec3 position);

  std::vector<std::string> swingSounds;
  std::string killSound, hurtSound, deathSound, landSound;
  Ref<CameraNoise> noise;
  /// Shown for each blow that the hero takes; it hides itself.
  Ref<SceneObject> hurtFlash;
  /// Gains of the camera's noise, and real seconds.
  float killJolt = 0, hurtJolt = 0, joltTime = 0, hitStop = 0;

 private:
  void OnDestroy() override;
  void Jolt(float gain);
  void StopTime();

  Tween jolt_, stop_;
  bool isTimeStopped_ = false;

  EDGEWISE_FIELDS(CircleEffects, (Component), swingSounds, killSound, hurtSound, deathSound, landSound, noise,
                  hurtFlash, killJolt, hurtJolt, joltTime, hitStop)
};

}  // namespace edgewise
