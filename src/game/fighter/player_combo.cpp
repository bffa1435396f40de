/*
 * Turns one amount of damage into a played combo whose clip events land the hits. DoCombo picks
 * the combo and starts DOCombo, which splits the damage and plays the steps; meanwhile the clips
 * call Hit, which pays out the current share through Strike. The two sides meet in shared
 * counters: PlaySteps watches them each frame to stop after the last hit, and swaps in a finisher
 * once the next share would use up the target's health. The turn is handed on after the target's
 * reaction is over.
 */
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "game/config/level_rules.h"
#include "game/fighter/fighter_rules.h"
#include "game/fighter/player.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "platform/log.h"

namespace edgewise {
namespace {

constexpr float FramesToSeconds(int frames) {
  return frames / 60.f;
}

int CountHits(const std::vector<AnimRefData>& combo) {
  int count = 0;
  for (const AnimRefData& step : combo) count += std::ssize(step.hitDataOverride);
  return count;
}

void LogChoice(const ComboConfig& combo) {
  log::Error("Playing Combo Index: {}", GameConfig::Ins().GetIndexCombo(combo));
}

}  // namespace

// Onboarding levels soften the turn's roll by the player's last tap. The same draw, 1 to 100,
// serves both the roll and its softening; the power is then drawn between the roll's two bounds.
void Player::CalcCompDameAndHitCount() {
  using namespace fighter_rules;
  const int level = UserSaveData::Ins()->currentLevel, draw = Random().Int(1, 101);
  const DuelHost::Tap lastTap = DuelHost::Current().LastTap();
  const bool isOnboarding = level < level_rules::kOnboardingEnd;
  AttackRoll roll = RollForTurn(turnCount, draw);
  if (isOnboarding) {
    const OnboardingLimits limits = OnboardingLimitsAt(level);
    roll = Soften(roll, draw, lastTap, limits);
    log::Info("KELDO - minPower={}|maxPower={}|less={}|more={}", limits.minPower, limits.maxPower,
              limits.less, limits.more);
  }

  const float percent = Random().Float(roll.low, roll.high);
  log::Info("KELDO - isOnboarding={}|lastPlayerPower={}|min={}|max={}|power={}|hit={}",
            isOnboarding ? "True" : "False", lastTap.power, roll.low, roll.high, percent, roll.hits);
  DoCombo(power_rule::Damage(percent, m_MaxDame), roll.hits);
}

std::vector<const ComboConfig*> Player::FamilyCombos() const {
  const GameConfig& config = GameConfig::Ins();
  return isMonsterBoss ? config.GetComboWithWeapon(ActionType::SPIDER_KING)
                       : config.GetComboWithWeapon(currentWeapon);
}

void Player::DoCombo(std::int64_t dame, int hits) {
  if (!isMyTurn || targetEnemy->currentHP <= 0) return;
  mTotalDameOnCombo = dame;
  isDoingCombo = true;
  hitCount = 0;

  lstCombo = FamilyCombos();
  const int drawn = Random().Int(0, std::ssize(lstCombo));
  log::Error("combo: {}", drawn);
  // A forced index past the end of the family throws here, as does an empty family.
  const ComboConfig& combo = *lstCombo.at(cheatComboAnimID >= 0 ? cheatComboAnimID : drawn);
  LogChoice(combo);

  // The target's taunt is cut short so that it stands ready to be hit. One behind its guard keeps
  // the Defend pose.
  enemyDoingSubAnim.Stop();
  if (!targetEnemy->isBlockActive) {
    targetEnemy->Idle(kSlowFade);
    targetEnemy->isDoingSubAnim = false;
  }
  if (!isMonsterBoss) animator->ResetTrigger("PowerUp");  // A gesture asked for in this very frame.
  SetWeaponEffect(true);
  combo_ = StartRoutine(DOCombo(combo.animData, hits));
}

// Holds `combo` by reference across frames, so the list has to outlive the routine; DoCombo passes
// the config's own.
Routine Player::DOCombo(const std::vector<AnimRefData>& combo, int maxComboCount) {
  SplitDamage(combo, maxComboCount);
  co_await PlaySteps(combo);
  Idle();
  // A knocked out target counts as being hit until it reaches the ground or, if revived, stands
  // again, so neither ending comes before that.
  co_await Until([this] { return !targetEnemy->isBeingHit; });
  SetWeaponEffect(false);
  hasKnockedOut_ ? OnTargetDown() : EndTurn();
}

// Needs mTotalDameOnCombo set beforehand. The first share is drawn between an even split and a
// split over one hit more: 120 over 3 hits gives 30 to 40. At least one hit is assumed, which
// keeps the divisions from dividing by zero.
void Player::SplitDamage(const std::vector<AnimRefData>& combo, int maxComboCount) {
  isRunningFinishHit = isKOHITAnim = hasKnockedOut_ = false;
  currentAttackAnimData = nullptr;
  comboCount = hitCounter = 0;
  totalDameHasHitted = 0;
  overralHitCount = std::max(maxComboCount == kFullCombo ? CountHits(combo) : maxComboCount, 1);
  maxDameOnHit = mTotalDameOnCombo / overralHitCount;
  minDameOnHIt = mTotalDameOnCombo / (overralHitCount + 1);
  damePerHit =
      minDameOnHIt + static_cast<std::int64_t>((maxDameOnHit - minDameOnHIt) * double{Random().Float()});
}

// Feeds the last share back in with the damage and the hits still open, so each call adjusts the
// share to what has landed so far.
void Player::ApplyDamageRule() {
  damePerHit = fighter_rules::NextHitDamage(damePerHit, mTotalDameOnCombo - totalDameHasHitted,
                                            overralHitCount - hitCounter);
}

Routine Player::PlaySteps(const std::vector<AnimRefData>& combo) {
  for (; comboCount < std::ssize(combo); ++comboCount) {
    float timeLeft = StartComboStep(combo);
    do {
      co_await NextFrame();
      if (!isJumping) timeLeft -= Time::Delta();
      // The last blow gets as long again to swing out.
      if (hitCounter >= overralHitCount) co_return co_await Seconds(2 * timeLeft);
      if (hasKnockedOut_) co_return co_await Seconds(timeLeft);
      // At least one hit is still open here, thanks to the checks above. Asking again each frame
      // lets a finisher break into a step as soon as the next share would be fatal, without
      // waiting for the step to end.
      ApplyDamageRule();
      if (WouldKnockOut()) co_return co_await PlayFinisher(combo);
    } while (timeLeft > 0);
    // A step that has run its course holds its pose for a frame before the next begins.
    co_await NextFrame();
  }
}

/// Returns how long the step lasts.
float Player::StartComboStep(const std::vector<AnimRefData>& combo) {
  const AnimRefData& step = combo[comboCount];
  ApplyDamageRule();
  const bool isFinisher = isBreakForKOANim || WouldKnockOut();
  const AnimData& attack = isFinisher ? ChooseFinisher(combo) : AnimOf(step);
  // The step with the single last hit, like a finisher, plays to the end of its animation; others
  // are cut short for the next one. A cut at frame 45 gives 0.75 seconds.
  const float duration =
      FramesToSeconds(isFinisher || IsLastHitNext() ? attack.animEndFrame : step.cutFrameOverride);
  SetAttack(attack, isFinisher ? attack.hitData : step.hitDataOverride);
  PlayAttack(attack, step);
  CloseIn(attack, duration);
  return duration;
}

Routine Player::PlayFinisher(const std::vector<AnimRefData>& combo) {
  const AnimData& finisher = ChooseFinisher(combo);
  SetAttack(finisher, finisher.hitData);
  PlayAttack(finisher, combo[comboCount]);
  // Arms the blow: until this is set, Hit drops a hit that would knock the target out.
  isRunningFinishHit = isKOHITAnim = true;
  co_await Seconds(FramesToSeconds(finisher.animEndFrame));
}

const AnimData& Player::ChooseFinisher(const std::vector<AnimRefData>&) const {
  return *Random().Pick(lastHit);
}

const AnimData& Player::AnimOf(const AnimRefData& step) {
  return *GameConfig::Ins().FindAnimData(step.refAnimDataID);
}

// Restarts the step's hit count, but not the combo's. Both spans only view the lists, which must
// therefore outlive the step.
void Player::SetAttack(const AnimData& attack, const std::vector<HitData>& hits) {
  currentAttackAnimData = &attack;
  currentHitData = hits;
  originHitData = attack.hitData;
  totalHit = std::ssize(hits);
  spreadHitCount = 0;
}

void Player::PlayAttack(const AnimData& attack, const AnimRefData& step) {
  // A step without a frame count starts at its beginning, which also avoids a division by zero.
  const float start = step.totalFrame == 0 ? 0 : step.transitionFrame / step.totalFrame;
  CrossFade(attack.animClip->Name(), kQuickFade, step.speedAnimOverride, start);
}

void Player::CloseIn(const AnimData& attack, float seconds) {
  // Only the distance beyond attack range is covered, spread over the whole step. At 3 from the
  // target with a minimum of 1.2, the hero moves 1.8 toward -x.
  const float gap = DistanceToTarget() - GameConfig::Ins().minAttackDistance;
  if (attack.animTweenAction == AnimTweenAction::MoveForward && gap > 0)
    MoveTo(Object(), Axis::X, Object().Position().x + gap * Facing(), seconds);
}

void Player::Hit() {
  if (ignoreHit || hitCounter >= overralHitCount) return;
  // The step's hits and the animation's own are read with the same index, so the shorter list sets
  // the limit and surplus clip events are dropped.
  if (spreadHitCount >= totalHit || spreadHitCount >= std::ssize(originHitData)) return;
  ApplyDamageRule();
  // A fatal hit is not counted as landed. If no finisher is armed yet, it is dropped and PlaySteps
  // brings one in on a following frame.
  if (WouldKnockOut()) return LandFinisher();

  const HitData& hit = currentHitData[spreadHitCount];
  totalDameHasHitted += damePerHit;
  Strike(hit, originHitData[spreadHitCount], targetEnemy->GetHitPosition(hit.hitPos));
  ++hitCounter;
  ++spreadHitCount;
}

void Player::LandFinisher() {
  // Clearing the flag lets just the first event of a finisher strike, however many its clip has.
  if (!std::exchange(isRunningFinishHit, false)) return;
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::DOWN_KO);
  // Taken before a monster's hits are swapped below, so the effect appears where its own attack
  // lands.
  const Vec3 position = targetEnemy->GetHitPosition(currentHitData.front().hitPos);
  // A monster finishes with an ordinary attack, so it borrows a sword finisher's fall.
  if (isMonsterBoss) currentHitData = Random().Pick(lastHit)->hitData;
  Strike(currentHitData.front(), currentHitData.front(), position);
}

void Player::Strike(const HitData& hit, const HitData& origin, Vec3 position) {
  // IsLastHitNext looks one hit ahead, so Hit must raise hitCounter after this call: with 3 hits
  // to land, the third arrives while the counter is 2.
  targetEnemy->GetHit(damePerHit, hit, origin, position, IsLastHitNext());
  hasKnockedOut_ = targetEnemy->isKO;
}

void Player::PlaySound() {
  if (currentAttackAnimData && currentAttackAnimData->animSound)
    sfxPlayerWeapon->Play(currentAttackAnimData->animSound->name);
}

void Player::ComboReview(int comboIndex, Action callback) {
  lstCombo = FamilyCombos();
  const ComboConfig& combo = *lstCombo.at(comboIndex);
  LogChoice(combo);
  StartRoutine(ShowCombo(combo, std::move(callback)));
}

Routine Player::ShowCombo(const ComboConfig& combo, Action callback) {
  // The clips still fire their events, and this makes Hit ignore them until the show is over.
  ignoreHit = true;
  SetWeaponEffect(true);
  for (const AnimRefData& step : combo.animData) {
    currentAttackAnimData = &AnimOf(step);
    PlayAttack(AnimOf(step), step);
    // Comparing addresses finds the last step, which plays out in full while the others are cut as
    // in a real combo.
    const bool isLast = &step == &combo.animData.back();
    co_await Seconds(FramesToSeconds(isLast ? AnimOf(step).animEndFrame : step.cutFrameOverride));
  }
  Idle();
  SetWeaponEffect(false);
  ignoreHit = false;
  if (callback) callback();
}

}  // namespace edgewise
