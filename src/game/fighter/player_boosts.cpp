/*
 * Switches a fighter's glowing double and its aura on and off, raises its numbers and puts it back
 * on its feet after a knockout. The two boosts share one double and one aura through ShowBoost, so
 * the later one decides the look, while both flags can stay set until ClearBoosts. The upgrades
 * change the number first and then share Celebrate for effect, sound and gesture.
 */
#include "game/effects/particle_effect_manager.h"
#include "game/effects/pooled_effect.h"
#include "game/fighter/player.h"
#include "game/game_event.h"

namespace edgewise {
namespace {

/// The name of both the effect and its sound.
constexpr const char* kAura = "PowerIncrease";
constexpr float kAuraSeconds = 10000, kUpgradeSeconds = 2;
constexpr float kDefendFade = 0.02f;
// Real seconds.
constexpr float kGestureLength = 1, kPauseAfterRevive = 2;

}  // namespace

void Player::PowerUp() {
  isPowerUp = true;
  ShowBoost(GameConfig::Ins().powerdMat);
  DoAnimPowerUp();
}

void Player::BlockDameActive() {
  isBlockActive = true;
  isDoingSubAnim = false;  // Or the end of a taunt would lower the shield.
  ShowBoost(GameConfig::Ins().shieldMat);
  EquipSubWp(true);
  CrossFade("Defend", kDefendFade);
}

void Player::ShowBoost(const Asset<Material>& material) {
  ShowAura();
  PaintBoostCopy(material);
  shieldAnimator->Object().SetActive(true);
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::POWER_UP);
}

void Player::PaintBoostCopy(const Asset<Material>& material) {
  for (const Ref<Renderer>& renderer : shieldAnimator->Object().GetAllInChildren<Renderer>())
    renderer->SetMaterial(material);
}

void Player::ClearBoosts() {
  isPowerUp = isBlockActive = false;
  if (shieldAnimator) shieldAnimator->Object().SetActive(false);
  HideAura();
}

void Player::ShowAura() {
  HideAura();
  powerIncreaseParticle =
      ParticleEffectManager::Ins()->ShowFx(kAura, Object(), Object().Position(), kAuraSeconds);
  sfxPlayer->PlayOnShot(kAura);
}

// The handle is emptied first, so a second call does nothing. An effect that no longer hangs below
// this fighter is left alone, as a pooled one may be in use elsewhere.
void Player::HideAura() {
  const Ref<ParticleSystem> aura = std::exchange(powerIncreaseParticle, {});
  if (aura && aura->Object().IsBelow(Object())) PooledEffect::Of(aura->Object()).Release();
}

void Player::DoAnimPowerUp() {
  animator->SetTrigger("PowerUp");
  if (IsBoostCopyShown()) shieldAnimator->SetTrigger("PowerUp");
  // The gesture takes the model out of its guard, so Defend is played again afterwards, unless the
  // block has ended or the fighter is down by then.
  if (!isBlockActive) return;
  AfterReal(kGestureLength, [this] {
    if (isBlockActive && !isKO) CrossFade("Defend", kDefendFade);
  });
}

void Player::UpgradePower(int powerLevel) {
  m_MaxDame = GameConfig::Ins().GetDameAtLevel(powerLevel);
  Celebrate("PowerUp");
}

void Player::UpgradeHP(int heathLevel) {
  m_MaxHP = currentHP = GameConfig::Ins().GetHpAtLevel(heathLevel);
  Celebrate("HpUp");
}

// Adds `hp`, capped by what is missing: at 90 of 100, an `hp` of 20 gives 10.
void Player::Add20HP(std::int64_t hp) {
  currentHP += std::min(hp, m_MaxHP - currentHP);
  Celebrate("HpUp");
}

void Player::Celebrate(const std::string& effectAndSound) {
  ParticleEffectManager::Ins()->ShowFx(effectAndSound, Object().Position(), kUpgradeSeconds);
  sfxPlayer->Play(effectAndSound);
  DoAnimPowerUp();
}

// The fall may still be running in slow motion; ending that first also cancels its pending
// HitGround. `cb` comes last, after the get-up clip and two more real seconds.
void Player::Revive(Action cb) {
  EndSlowMotion();
  HideAura();
  PlantModels();
  FaceTarget();
  DoFaceExpress(FaceExpression::Angry);
  currentHP = kReviveHP;
  isKO = false;
  GetUp(nameGetUpAnim, [this, cb] {
    ShowAura();
    DoAnimPowerUp();
    AfterReal(kPauseAfterRevive, cb);
  });
}

}  // namespace edgewise
