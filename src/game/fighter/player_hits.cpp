/*
 * Plays out a blow on the fighter that takes it. GetHit lowers the health, shows the impact and
 * then branches: React plays a flinch and a timer ends it, while KnockOut starts the fall in slow
 * motion and reports the result. In both cases Slide then moves the body. isBeingHit stays set
 * throughout, and the attacker's combo waits for it, so each path has to clear it in the end:
 * EndReaction, GetUp or HitGround.
 */
#include "core/audio/music_controller.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "game/effects/hit_fx_manager.h"
#include "game/effects/key_gacha_pool.h"
#include "game/effects/particle_effect_manager.h"
#include "game/effects/pool_manager.h"
#include "game/effects/utility_handler.h"
#include "game/fighter/fighter_rules.h"
#include "game/fighter/player.h"
#include "game/game_event.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr int kLeastPercentThroughBlock = 10, kMostPercentThroughBlock = 19;
/// Real seconds from a blow to the cry.
constexpr float kCryDelay = 0.2f;
constexpr int kHurtSounds = 4;
constexpr float kQuietCry = 0.8f;
constexpr float kSlowMotionScale = 0.3f, kSlowMotionMusic = 0.5f;
constexpr float kConfettiSeconds = 5, kSlashSeconds = 2;
constexpr float kPushUpHeight = 0.5f;

void SetMusicVolume(float volume) {
  const Ref<MusicController> music = MusicController::Ins();
  if (music && music->menuMusicPlayer) music->menuMusicPlayer->SetVolume(volume);
}

SceneObject& TakeSlash(const std::string& pool, PlayerPos slot, float rot) {
  SceneObject& slash = PoolManager::GetPool(pool).GetObjectInstance();
  slash.SetLocalEuler({slot == PlayerPos::Player2 ? 180 : 0, 0, rot});
  // A pooled slash may still carry the hiding call of its last use, which would switch it off too
  // early.
  CancelDelayedCalls(slash);
  DelayedCall(slash, kSlashSeconds, [&slash] { slash.SetActive(false); }).RealTime();
  return slash;
}

}  // namespace

void Player::GetHit(std::int64_t dame, const HitData& hitData, const HitData& origin, Vec3 posHit,
                    bool isLastHit) {
  // Hits on a fighter without health are dropped, so a knockout is not started twice.
  if (currentHP <= 0) return;
  DoFaceExpress(FaceExpression::Hurt);
  // The upper bound of the draw is exclusive, hence the added one: the percentage is 10 to 19.
  if (isBlockActive)
    dame = fighter_rules::BlockedDamage(
        dame, Random().Int(kLeastPercentThroughBlock, kMostPercentThroughBlock + 1));
  currentHP -= dame;
  isKO = currentHP <= 0;
  ++hitCount;
  ShowImpact(dame, hitData, origin, posHit);

  isBeingHit = true;
  // Once floored, the fighter stays so through the later hits of the combo, even those that would
  // not floor it themselves. A guard clears the state.
  isLaydown = !isBlockActive && (isLaydown || hitData.isLaydownHit);
  // The end of the previous reaction may still be pending, and would send the fighter to Idle in
  // the middle of this one.
  lastHitWaitDone.Kill();
  isKO ? KnockOut(hitData) : React(hitData, isLastHit);

  if (hitData.cameraShakeDuration > 0)
    DuelHost::Current().ShakeCamera(hitData.cameraShakeStrength, hitData.cameraShakeDuration);
  // Comes after isKO is settled, because a fall is not held to the drift limit.
  Slide(hitData, ReactionLength(hitData));
}

void Player::ShowImpact(std::int64_t dame, const HitData& hit, const HitData& origin, Vec3 position) {
  if (origin.hitSound) sfxPlayer->PlayOnShot(origin.hitSound->name);
  const bool isSlash = origin.actionGetHit == ActionGetHit::Slash;
  // For the fighter being hit, targetEnemy is the attacker, so it is the attacker's power boost
  // that marks the hit as critical.
  ShowHitFx(dame, hit.hitPos, false, targetEnemy->isPowerUp, !isSlash);
  if (!isSlash) return;
  // The slash hangs on the attacker's model, except for a monster boss, where it hangs on the
  // model being hit.
  const Ref<SceneObject> holder =
      targetEnemy->isMonsterBoss ? animator->Object() : targetEnemy->bodyRenderer->Object().Parent();
  HitFxManager::Ins()->ShowSlashHit({0, 0, origin.rotHit}, holder, position);
}

void Player::ShowHitFx(std::int64_t dame, HitPos hitPos, bool /*isBlocked*/, bool isCriticalHit,
                       bool isShowParicleFight) {
  HitFxManager::Ins()->ShowFx(dame, playerPos, hitPos, GetHitPosition(hitPos), isBlockActive, isCriticalHit,
                              -1, isShowParicleFight);
  GameEvent& hub = *GameEvent::Ins();
  (playerPos == PlayerPos::Player1 ? hub.onDameOnMe : hub.onDameOnTheir)(dame);
}

void Player::ShowSlashFx(HitPos hitPos, const std::string& effName, float rot) {
  TakeSlash(effName, playerPos, rot).SetPosition(targetEnemy->GetHitPosition(hitPos));
}

void Player::ShowSlashFx(Vec3 localPos, const std::string& effName, float rot) {
  SceneObject& slash = TakeSlash(effName, playerPos, rot);
  slash.SetParent(Object().Child(1), Keep::Local);
  slash.SetLocalPosition(localPos);
}

// Relies on the order of HitPos: high positions, then middle, then low. A value outside that range
// gives the world origin.
Vec3 Player::GetHitPosition(HitPos hitPos) const {
  if (hitPos < HitPos::Hight || hitPos > HitPos::LowRight) return Vec3(0);
  return (hitPos < HitPos::Mid ? hitHeightPos : hitPos < HitPos::Low ? hitMiddlePos : hitLowPos)->Position();
}

void Player::React(const HitData& hit, bool isLastHit) {
  // Behind the guard a blow draws neither a flinch nor a cry: only its end is awaited.
  if (!isBlockActive) {
    // A floored fighter plays no clip for hits in mid-combo; the last one plays it, and getting up
    // follows from there.
    if (!isLaydown || isLastHit) CrossFade(ReactionTo(hit), kFade);
    AfterReal(kCryDelay, [this, isLastHit] { CryOut(isLastHit); });
  }
  lastHitWaitDone = AfterReal(ReactionLength(hit), [this, hit, isLastHit] {
    if (currentHP > 0) EndReaction(hit, isLastHit);
  });
}

std::string Player::ReactionTo(const HitData& hit) const {
  return hit.animClip->Name();
}

float Player::ReactionLength(const HitData& hit) const {
  return ClipLength(hit.animClip->Name());
}

// Gets the fighter up only when it is floored and the combo is over. Between hits it returns to
// Idle but stays marked as floored, so that the last hit can still lead to GetUp.
void Player::EndReaction(const HitData& hit, bool isLastHit) {
  if (!isLaydown || !isLastHit) {
    if (!isBlockActive) Idle();
    isBeingHit = false;
    return;
  }
  GetUp(hit.layDownDir == HitLayDownDir::Back ? "KB_GetUpBack" : "KB_GetUpFace", [this] { Idle(); });
}

// Also serves Revive. The flags hold until the clip is over and are cleared before `onStanding`,
// which therefore sees a standing fighter.
void Player::GetUp(const std::string& clip, Action onStanding) {
  isLaydown = isBeingHit = true;
  CrossFade(clip, kFade);
  AfterReal(ClipLength(clip), [this, onStanding] {
    isLaydown = isBeingHit = false;
    onStanding();
  });
}

void Player::CryOut(bool isLastHit) {
  // The first four hits climb from Hurt1 to Hurt4, later ones draw any of the four, and the last
  // hit takes Hurt4. hitCount can be back at 0 when the delayed cry comes, hence the minimum of 1.
  int number = hitCount > kHurtSounds ? CosmeticRandom().Int(1, kHurtSounds + 1) : std::max(hitCount, 1);
  if (isLastHit) number = kHurtSounds;
  sfxPlayer->Play(isLaydown ? "Laydown" : HurtSound(number));
  if (sfxPlayer->audioSource) sfxPlayer->audioSource->SetVolume(isLastHit ? 1 : kQuietCry);

  const bool isBoosted = !isMainPlayer && targetEnemy && targetEnemy->isPowerUp;
  const HAPTIC_EVENT standing = isBoosted ? HAPTIC_EVENT::HIT_POWER_UP : HAPTIC_EVENT::HIT;
  GameEvent::Ins()->onHaptic(isLaydown ? HAPTIC_EVENT::DOWN_NO_BOOSTER : standing);
}

std::string Player::HurtSound(int number) const {
  return "Hurt" + std::to_string(number);
}

void Player::Slide(const HitData& hit, float seconds) {
  // Away from the opponent: Player1 faces -x, so a value of 0.5 pushes it by +0.5.
  const float distance = -Facing() * hit.hitEffectValue;
  Vec3 end = Object().Position();
  // A fall always gets its room, or the winner would stand in the body.
  end.x = isKO ? end.x + distance : fighter_rules::SlideEnd(end.x, distance, GameConfig::Ins().maxDrift);
  switch (hit.hitEffect) {
    case HitEffect::Ragdoll: animator->SetEnabled(false); return SetEnableRagdoll(true);
    case HitEffect::PushUp:
      return UtilityHandler::MoveTweenSpline(Object(), end, kPushUpHeight, Direction_Define::LEFT, seconds,
                                             Ease::OutExpo);
    case HitEffect::KnockBack: return KnockBack(end.x, seconds);
    case HitEffect::Stun:
    case HitEffect::None: return;
  }
}

void Player::KnockBack(float toX, float seconds) {
  constexpr Ease kSpentOnLanding = Ease::OutCubic;
  lastKnockTween.Kill();
  // The previous push is killed first, or two tweens would move x at once.
  lastKnockTween = MoveTo(Object(), Axis::X, toX, seconds).SetEase(kSpentOnLanding);
}

void Player::KnockOut(const HitData& hit) {
  PlayFall(hit);
  DoFaceExpress(FaceExpression::Die);
  // Lets the fall clip move the model itself; the boost copy needs the same to stay with it.
  for (const Ref<Animator>& model : {animator, shieldAnimator}) {
    if (model) model->applyRootMotion = true;
  }

  SetMusicVolume(kSlowMotionMusic);
  Time::SetScale(kSlowMotionScale);
  // Counted in real time, so the slowdown does not stretch it: over a reaction of 2 seconds, game
  // time advances by 0.6.
  slowMotion_ = AfterReal(ReactionLength(hit), [this] { HitGround(); });
  isSlowingTime_ = true;

  if (isMainPlayer) {
    AfterReal(kCryDelay, [this] { sfxPlayer->Play("PlayerDeath"); });
    // A loss is reported at once, a win only with the delayed death cry.
    GameEvent::Ins()->onLose();
  } else {
    AfterReal(kCryDelay, [this] { OnOpponentDown(); });
  }
}

void Player::PlayFall(const HitData& hit) {
  // Kept for Revive. A hit without a get-up clip leaves the previous name in place.
  if (hit.animGetUp) nameGetUpAnim = hit.animGetUp->Name();
  CrossFade(hit.animClip->Name(), kQuickFade);
}

void Player::HitGround() {
  EndSlowMotion();
  DuelHost::Current().HideCombHitCount();
  isBeingHit = false;
  sfxPlayer->Play("Laydown");
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::DOWN_KO);
}

// The flag limits this to a fighter that has slowed time itself, and makes repeated calls do
// nothing. Called before the ground is reached, it also cancels HitGround.
void Player::EndSlowMotion() {
  if (!std::exchange(isSlowingTime_, false)) return;
  slowMotion_.Kill();
  SetMusicVolume(1);
  Time::SetScale(1);
}

void Player::OnOpponentDown() {
  GameEvent& hub = *GameEvent::Ins();
  sfxPlayer->Play("EnemyDeath");
  // Without a key the win is reported here. With one, the key and the KO text are shown instead
  // and onWin is not raised here.
  if (!isHaveKeyAtLevel) return hub.onWin();

  // Drops the height, so that key and confetti appear at ground level: (2, 1.5, 0) becomes (2, 0,
  // 0).
  const Vec3 ground = Object().Position() * Vec3(1, 0, 1);
  KeyGachaPool::Ins()->ShowKey(ground);
  hub.onResourceChanged("Source", "Win_Round", "KO", "Key", 1, UserSaveData::Ins()->currentLevel);
  ParticleEffectManager::Ins()->ShowFx("ConfettiBlastRainbow", ground, kConfettiSeconds);
  hub.onShowKOTxt();
}

}  // namespace edgewise
