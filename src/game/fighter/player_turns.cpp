/*
 * Runs a fighter's part in a duel as coroutines: walking into range, taking a turn, taunting, and
 * ending with a win. GoToNextLevel and ActiveTurn each stop the routine held in turn_ before
 * storing their own, so a new stage or turn replaces the one in progress. Both paths pass through
 * ComeIntoRange, which measures the gap and lets DoMove play it as steps. During a turn, flags
 * such as isBeingHit, isDoingCombo and isBlockActive decide when waiting begins and ends. EndTurn
 * then passes the turn to the target through DuelHost.
 */
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "game/effects/key_obj.h"
#include "game/fighter/duel_host.h"
#include "game/fighter/player.h"
#include "game/game_event.h"

namespace edgewise {
namespace {

// Real seconds.
constexpr float kPauseOnStage = 1, kOpponentThinking = 3, kPauseBeforeKey = 1, kBossIntroduction = 3;
// Game seconds.
constexpr float kRunUp = 0.1f;
constexpr int kShortestTauntGap = 1, kLongestTauntGap = 4;

/// A fighter with no more than one in this many of its health left is afraid instead of defiant.
constexpr int kFearDivisor = 3;

// Any step other than LongStep gets the short clip, so callers branch off Run first.
const AnimationClip& WalkClip(MoveStepType step) {
  const GameConfig& config = GameConfig::Ins();
  return step == MoveStepType::LongStep ? *config.longWalkAnim : *config.shortWalkAnim;
}

}  // namespace

void Player::GoToNextLevel() {
  turn_.Stop();
  turn_ = StartRoutine(WaitForReachStage());
}

// isMyTurn stays false through the walk and the pause. It turns true only after onReachNextLevel
// has been raised, and before the host hears of the arrival.
Routine Player::WaitForReachStage() {
  ClearBoosts();
  isLaydown = isMyTurn = false;
  hitCount = 0;
  DoFaceExpress(FaceExpression::Normal);
  co_await ComeIntoRange();
  co_await RealSeconds(kPauseOnStage);
  GameEvent::Ins()->onReachNextLevel();
  isMyTurn = true;
  DuelHost::Current().OnStageReached();
}

Routine Player::ComeIntoRange() {
  const float range = GameConfig::Ins().minAttackDistance;
  // The tolerance keeps a tiny remainder of distance from starting a run.
  if (DistanceToTarget() <= range + kRangeTolerance) co_return Idle();
  DuelHost::Current().FocusCam(playerPos);
  co_await DoMove(range);
}

// Plans the walk as one run over the surplus distance: a target 5 away with 2 to keep gives a run
// of 3. A fighter already closer than that gets an empty list, and DoMove then does nothing.
void Player::CalcStepStack(float distanceBetweenKeep) {
  stepMoveStack.clear();
  const float distance = DistanceToTarget() - distanceBetweenKeep;
  if (distance >= 0) stepMoveStack.emplace_back(MoveStepType::Run, distance);
}

Routine Player::DoMove(float distanceBetween) {
  CalcStepStack(distanceBetween);
  // The index and size are checked anew after each suspension, so the loop survives a change to
  // stepMoveStack in the meantime.
  for (std::size_t i = 0; i < stepMoveStack.size(); ++i) {
    const Tween move = StartStep(stepMoveStack[i].first, stepMoveStack[i].second);
    while (move.IsActive()) {
      if (!DuelHost::Current().IsPlayerVisisble(Object())) DuelHost::Current().FocusCam(playerPos);
      co_await NextFrame();
    }
    AnimateHalt();
  }
}

// The sign of Facing() turns the distance into a direction: 3 with a facing of -1 ends three units
// to the left. A walking step lasts half its clip, so a clip of 1.2 seconds moves the fighter for
// 0.6.
Tween Player::StartStep(MoveStepType step, float distance) {
  const Vec3 end = Object().Position() + kRight * (distance * Facing());
  // Ended first, so that this earlier tween does not run alongside the new step.
  lastKnockTween.Kill();
  AnimateStep(step);
  return step == MoveStepType::Run ? RunTo(end) : MoveTo(Object(), end, WalkClip(step).Length() / 2);
}

// SpeedBased turns runSpeed from a duration into a speed: 6 units at speed 3 take 2 seconds, after
// a delay of 0.1 in which the run animation can blend in.
Tween Player::RunTo(Vec3 position) {
  return MoveTo(Object(), position, GameConfig::Ins().runSpeed)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .SetDelay(kRunUp);
}

void Player::AnimateStep(MoveStepType step) {
  step == MoveStepType::Run ? CrossFade("RunForward", kRunFade)
                            : CrossFade(WalkClip(step).Name(), kQuickFade);
}

void Player::AnimateHalt() {
  Idle();
}

void Player::ActiveTurn() {
  ClearBoosts();
  ++turnCount;
  DoFaceExpress(IsMaxHP() ? FaceExpression::Normal : FaceExpression::Angry);
  turn_.Stop();
  turn_ = StartRoutine(WaitForCanActiveAction());
}

Routine Player::WaitForCanActiveAction() {
  DuelHost& host = DuelHost::Current();
  isMyTurn = false;
  host.HideCombHitCount();
  // A hit that is still playing out must end first; the flags and the count are reset after it,
  // before isMyTurn opens the turn.
  co_await Until([this] { return !isBeingHit; });
  isDoingCombo = isLaydown = false;
  hitCount = 0;
  isMyTurn = true;
  EquipSubWp(false);
  co_await ComeIntoRange();

  if (!host.IsMiniGameLevel()) host.FocusCam(targetEnemy->playerPos);
  // The opponent's attack runs as a routine of its own, beside the taunt loop below, which ends
  // once isDoingCombo is set.
  isMainPlayer ? host.ShowPowerBar() : void(StartRoutine(ThinkAndAttack()));
  co_await LetTargetTaunt();
}

// Slow motion does not stretch the wait, but a stopped clock holds it: this is when the player buys a block,
// with an advertisement that lasts longer.
Routine Player::ThinkAndAttack() {
  // Stopping within the tolerance keeps a rounding remainder from costing another frame.
  for (float timeLeft = kOpponentThinking; timeLeft > Time::kTolerance;) {
    co_await NextFrame();
    if (Time::Delta() > 0) timeLeft -= Time::RealDelta();
  }
  GameEvent::Ins()->onEnemyDoingCombo();
  CalcCompDameAndHitCount();
}

// Makes the waiting target taunt at random intervals until a combo starts, a block is active or
// the target is gone.
Routine Player::LetTargetTaunt() {
  const auto isWaiting = [this] { return !isDoingCombo && !isBlockActive && targetEnemy; };
  while (true) {
    isDoingSubAnim = false;
    timeIdle = Time::Now();
    // The upper bound is exclusive, hence the added one: the gap is 1, 2, 3 or 4 seconds.
    nextTimeIdle = Random().Int(kShortestTauntGap, kLongestTauntGap + 1);
    while (isWaiting() && Time::Now() - timeIdle <= nextTimeIdle) co_await NextFrame();
    // The wait above ends for two reasons; only an elapsed gap leads on to a taunt.
    if (!isWaiting()) co_return;
    isDoingSubAnim = true;
    // The routine runs on the target but is awaited here, so the next gap starts after the taunt
    // has ended. Each fighter has its own isDoingSubAnim.
    enemyDoingSubAnim = targetEnemy->StartRoutine(targetEnemy->DoSubAnim());
    co_await enemyDoingSubAnim;
  }
}

Routine Player::DoSubAnim() {
  if (!isBlockActive && !isMonsterBoss) {
    const GameConfig& config = GameConfig::Ins();
    // With a maximum of 90 the limit is 30: at 31 the fighter is still defiant, at 30 terrified.
    const auto& clips = currentHP > m_MaxHP / kFearDivisor ? config.defiantClip : config.terrifyClip;
    const std::string clip = Random().Pick(clips)->Name();
    isDoingSubAnim = true;
    CrossFade(clip, kFade);
    DoFaceExpress(FaceExpression::Troll);
    co_await Seconds(ClipLength(clip));
    // If the flag was cleared while the clip played, something else has taken over, and going idle
    // would cut it off.
    if (std::exchange(isDoingSubAnim, false)) Idle(kSlowFade);
  }
  co_await NextFrame();
}

// isMyTurn is dropped before the host is called, so this fighter no longer holds the turn when the
// target is given it.
void Player::EndTurn() {
  isMyTurn = false;
  DuelHost::Current().ActiveTurn(targetEnemy->playerPos);
  hitCount = 0;
  ClearBoosts();
}

void Player::OnTargetDown() {
  (isHaveKeyAtLevel && isMainPlayer) ? FetchKey() : WinAnim();
}

// With keyObj set, the fighter runs there and then claims; without it, the claim comes at once. If
// no KeyObj component is found, onWin is raised instead, so the level still ends.
void Player::FetchKey() {
  const auto claim = [this] {
    WinAnim();
    const Ref<KeyObj> key = keyObj ? keyObj->Get<KeyObj>() : nullptr;
    key ? key->Claim([] { GameEvent::Ins()->claimRewardWhenHaveKey(); }) : GameEvent::Ins()->onWin();
  };
  keyObj ? MoveToTarget(keyObj->Position(), kPauseBeforeKey, claim) : claim();
}

// The position and callback are captured by copy because both lambdas run after this call has
// returned. The fighter keeps its own height and takes only x and z from the target.
void Player::MoveToTarget(Vec3 pos, float timeDelay, Action callback) {
  AfterReal(timeDelay, [=, this] {
    CrossFade("RunForward", kRunFade);
    RunTo({pos.x, Object().Position().y, pos.z}).OnComplete(this, [this, callback] {
      sfxPlayer->PlayOnShot("GetStar");
      Idle(kRunFade);
      if (callback) callback();
    });
  });
}

void Player::WinAnim() {
  const std::string clip = Random().Pick(GameConfig::Ins().victoryClip)->Name();
  DoFaceExpress(FaceExpression::Victory);
  CrossFade(clip, kFade);
  AfterReal(ClipLength(clip), [this, clip] {
    // Another animation may have started since; only the victory clip itself is faded to idle.
    if (animator->CurrentState() == clip) Idle(kQuickFade);
  });
}

void Player::ReviewBoss(Action callback) {
  CrossFade("Cast Spell", kRunFade);
  AfterReal(kBossIntroduction, std::move(callback));
}

}  // namespace edgewise
