/*
 * Runs the timing bar from its first showing to the release of a combo. Active resets the damage
 * and sends the cursor off, OnUpdate turns it at both ends, and OnTap freezes it and works out
 * hits and damage from where it stood. After a delay, Release lets the bar fly off and hands the
 * result to onRelease. startMove guards the cycle: it is true only while the cursor runs, and a
 * tap counts only then.
 */
#include "game/duel/power_bar.h"

#include "core/helpers/number_ext.h"
#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "platform/log.h"

namespace edgewise {
namespace {

struct Instance {
  Ref<PowerBar> bar;
};

constexpr float kCursorStart = 0.1f;
/// After a tap the bar stands for a moment, then flies up out of the picture.
constexpr float kReleaseDelay = 0.5f, kFlightHeight = 15, kFlightTime = 0.1f;
constexpr int kBlinks = 5;
constexpr float kBlinkTime = 0.1f;
constexpr Color kBlinkDark{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPoweredUp{1, 0, 0, 1};
constexpr int kGainCopies = 5;
constexpr Vec3 kGainFrom{0, 0.25f, 0.1f}, kGainTo{0, 0, 0.1f};
constexpr float kGainMoveTime = 0.5f, kGainFadeTime = 1;
constexpr float kDuelYaw = 75, kTurnTime = 1;

}  // namespace

EDGEWISE_COMPONENT(PowerTileControl)
EDGEWISE_COMPONENT(PowerBar, OnTap)

void PowerTileControl::RunAnim(Color targetColor, float time) {
  TweenValue(this, render->SharedMaterial().color, targetColor, time,
             [this](Color value) { render->OwnMaterial().color = value; });
}

Ref<PowerBar> PowerBar::Ins() {
  return Engine::Local<Instance>().bar;
}

void PowerBar::OnCreate() {
  Engine::Local<Instance>().bar = this;
  GameEvent::Ins()->onUpdatePower.Add(this, &PowerBar::UpdateMaxDame);
  GameEvent::Ins()->onPowerUp.Add(this, &PowerBar::UserPowerUp);
  SceneObject& gain = txtAddEffect->Object();
  gain.SetActive(false);
  // The copies share the template's parent, so ShowGain can place them by the damage number's
  // local position.
  txtAddPool.CreatePool(
      gain, kGainCopies, [](SceneObject& copy) { copy.SetLocalRotation(kNoRotation); }, gain.Parent());
}

void PowerBar::OnUpdate() {
  if (!startMove) return;
  // The direction is tested along with the position, so an overshoot turns the cursor once: at
  // 1.02 it is sent back, and on the next frame, still at 1.01 but moving down, it is left alone.
  if (moveDir < 0 && dollyCart->position <= 0) {
    dollyCart->position = 0;
    SetDirection(1);
  } else if (moveDir > 0 && dollyCart->position >= 1) {
    SetDirection(-1);
  }
}

void PowerBar::SetupSpeed(float speed) {
  initSpeed = speed;
  dollyCart->position = kCursorStart;
  SetDirection(1);
  startMove = true;
}

void PowerBar::Active(float speed) {
  if (speed != 0) initSpeed = speed;
  // A flight still in progress would carry the bar off and then hide it again.
  flight_.Kill();
  Object().SetActive(true);
  ActiveTest();
  currentMaxDame = GameConfig::Ins().GetDameAtLevel(UserSaveData::Ins()->currentPowerLevel);
  ShowDamage(currentMaxDame);
  isPowerUp = false;
  txtDame->paint.color = normal;
  // A blink cut short leaves its tile lit, so the tiles are hidden after the routines stop.
  StopRoutines();
  HideTiles();
}

void PowerBar::ActiveTest() {
  constexpr int kDirectionDraws = 9999;
  // An even draw runs forwards and an odd one backwards: 4 gives 1, 7 gives -1.
  SetDirection(Random().Int(0, kDirectionDraws) % 2 == 1 ? -1 : 1);
  dollyCart->position = Random().Float(kCursorStart, 1);
  startMove = true;
}

void PowerBar::SetDirection(int direction) {
  moveDir = direction;
  dollyCart->speed = initSpeed * static_cast<float>(direction);
}

void PowerBar::StopCursor() {
  dollyCart->speed = 0;
  startMove = false;
}

// StopCursor clears startMove, so a second tap finds nothing to stop. Hits, damage and the lit
// section all come from the same rounded percent and therefore agree.
void PowerBar::OnTap() {
  if (!IsWaitingForTap()) return;
  GameEvent& hub = *GameEvent::Ins();
  const float percent = power_rule::RoundToPercent(dollyCart->position);
  sfxPlayer->Play("PowerBarSelect");
  hub.onDoingCombo();
  StopCursor();
  const int hits = GetHitCount(percent);
  const std::int64_t damage = GetDame(percent, currentMaxDame);
  hub.onPlayerCombo(percent, hits);
  ShowDamage(damage);
  StopRoutines();
  StartRoutine(UpdatePartColor(percent));
  // Damage and hits are captured by value, so a change to currentMaxDame during the delay does not
  // alter this combo.
  release_ = AfterReal(kReleaseDelay, [this, damage, hits] { Release(damage, hits); });
}

void PowerBar::Release(std::int64_t damage, int hits) {
  // Hiding it also ends its sound.
  flight_ = MoveTo(Object(), Axis::Y, kFlightHeight, kFlightTime).OnComplete(this, [this] {
    Object().SetActive(false);
  });
  // Raised as the flight starts, not when it ends.
  onRelease(damage, hits);
}

// With release_ killed, onRelease stays silent for that tap. The flight's completion would have
// hidden the bar, so once it is killed the bar is hidden directly.
void PowerBar::Cancel() {
  release_.Kill();
  flight_.Kill();
  Object().SetActive(false);
}

// Five steps of 0.1 seconds alternate dark and white, starting and ending dark, and so fill the
// half second before release.
Routine PowerBar::UpdatePartColor(float percentPower) {
  lastHitPart = power_rule::Section(percentPower);
  const Ref<PowerTileControl> hit = tile[lastHitPart];
  log::Error("{} {}", lastHitPart, hit->Object().name);
  hit->Object().SetActive(true);
  for (int count = 0; count < kBlinks; ++count) {
    hit->RunAnim(count % 2 == 0 ? kBlinkDark : kWhite, kBlinkTime);
    co_await Seconds(kBlinkTime);
  }
  hit->Object().SetActive(false);
}

void PowerBar::HideTiles() {
  for (const Ref<PowerTileControl>& each : tile) each->Object().SetActive(false);
}

void PowerBar::ShowDamage(std::int64_t damage) {
  constexpr int kMostDigits = 8;
  txtDame->text = NumberExt::ToShortString(damage, kMostDigits, 0, "");
}

void PowerBar::UpdateMaxDame(int powerBarLevel) {
  // Going from 120 to 150 shows a gain of "+30".
  const std::int64_t old = std::exchange(currentMaxDame, GameConfig::Ins().GetDameAtLevel(powerBarLevel));
  txtDame->text = std::to_string(currentMaxDame);
  ShowGain(currentMaxDame - old);
}

void PowerBar::ShowGain(std::int64_t gain) {
  const Ref<SceneObject> copy = txtAddPool.GetNextObject();
  const Ref<WorldText> label = copy->Get<WorldText>();
  // The pool may hand back a copy that is still fading; its old tween would go on dimming the new
  // text and then hide it.
  KillTweens(copy);
  label->text = "+" + std::to_string(gain);
  label->paint.color.a = 1;
  const Vec3 number = txtDame->Object().LocalPosition();
  copy->SetLocalPosition(number + kGainFrom);
  LocalMoveTo(*copy, number + kGainTo, kGainMoveTime);
  TweenValue(copy, 1.f, 0, kGainFadeTime, [label](float alpha) {
    label->paint.color.a = alpha;
  }).OnComplete(copy, [copy] { copy->SetActive(false); });
}

void PowerBar::UserPowerUp() {
  isPowerUp = true;
  txtDame->paint.color = kPoweredUp;
  // Doubles the current value, so it builds on an earlier power-up: 150 becomes 300, then 600.
  // Active reads the base value again.
  currentMaxDame *= 2;
  ShowDamage(currentMaxDame);
}

void PowerBar::OnChangeShader(bool isCheat) {
  LocalRotateTo(Object(), {0, isCheat ? 0 : kDuelYaw, 0}, kTurnTime);
}

}  // namespace edgewise
