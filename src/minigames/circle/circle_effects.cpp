/*
 * Plays the feedback for blows from pooled effects, sounds, haptics and a camera tween. PlayEffect
 * is the common path: it takes a copy, places it, starts it and books its return to the pool. Kill
 * also slows the global clock, so the effects, the jolt and the end of the slowdown are all timed
 * in real seconds.
 */
#include "minigames/circle/circle_effects.h"

#include "engine/audio/sound_database.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"
#include "game/effects/pool_manager.h"
#include "game/effects/pooled_effect.h"
#include "game/game_event.h"
#include "minigames/circle/damage_ui.h"

namespace edgewise {
namespace {

SceneObject& PlayEffect(const std::string& poolName, Vec3 position) {
  constexpr float kEffectTime = 0.75f;
  // Hidden first, so that a copy which is still playing starts again.
  SceneObject& effect = PoolManager::GetPool(poolName).GetObjectInstance(false);
  effect.SetPosition(position);
  effect.SetActive(true);
  PooledEffect::Of(effect).ReleaseAfter(kEffectTime).RealTime();
  return effect;
}

}  // namespace

void ShowSlash(Vec3 position, float angle) {
  PlayEffect("EffectSlash", position).SetEuler({0, 0, angle});
}

void ShowStrike(const AttackInfoConfigData& attack, Vec3 position, int textDirection) {
  ShowSlash(position, attack.angleSlashFx);
  DamageUI& text = *PoolManager::GetPool("DamageUI").GetObjectInstance().Get<DamageUI>();
  text.RunAnim(position, static_cast<float>(textDirection), Vec3(1), false);
}

EDGEWISE_COMPONENT(CircleEffects)

void CircleEffects::Swing() {
  PlaySound(CosmeticRandom().Pick(swingSounds));
}

void CircleEffects::Kill(Vec3 position, float slashAngle) {
  ShowSlash(position, slashAngle);
  PlayEffect("EffectKill", position);
  PlaySound(killSound);
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::HIT);
  Jolt(killJolt);
  StopTime();
}

void CircleEffects::Hurt(Vec3 position, bool isFatal) {
  PlayEffect("EffectHurt", position);
  PlaySound(isFatal ? deathSound : hurtSound);
  GameEvent::Ins()->onHaptic(isFatal ? HAPTIC_EVENT::DOWN_KO : HAPTIC_EVENT::HIT);
  Jolt(hurtJolt);
  // Switching it off first restarts the flash when the last blow's flash is still showing.
  hurtFlash->SetActive(false);
  hurtFlash->SetActive(true);
}

void CircleEffects::Land(Vec3 position) {
  PlayEffect("EffectLand", position);
  PlaySound(landSound);
}

void CircleEffects::Jolt(float gain) {
  // The old tween must go first, or two tweens would write amplitudeGain in the same frames.
  jolt_.Kill();
  jolt_ = TweenValue(noise, gain, 0, joltTime, [this](float left) { noise->amplitudeGain = left; })
              .RealTime()
              .EndWith(this);
}

void CircleEffects::StopTime() {
  constexpr float kCrawl = 0.1f;
  Time::SetScale(kCrawl);
  isTimeStopped_ = true;
  // A second kill drops the earlier wake-up and starts the wait again. With a hitStop of 0.1,
  // kills at 0 and 0.06 seconds bring normal speed back at 0.16.
  stop_.Kill();
  stop_ = AfterReal(hitStop, [this] {
    isTimeStopped_ = false;
    Time::SetScale(1);
  });
}

void CircleEffects::OnDestroy() {
  // The scale is global and would stay at a tenth if this object went away during a stop. The flag
  // leaves the scale alone when no stop is running.
  if (isTimeStopped_) Time::SetScale(1);
}

}  // namespace edgewise
