/*
 * Runs a key from its drop to its slot. Enabling resets the pose and starts the pop and the shake;
 * Claim stops them and flies `animTween` to the slot; Arrive passes the callback on and hides the
 * object, which kills what still runs.
 */
#include "game/effects/key_obj.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/duel_hud.h"
#include "game/game_event.h"

namespace edgewise {
namespace {

constexpr float kPopScale = 2, kPopSeconds = 0.4f, kSettleSeconds = 0.2f;
constexpr float kShakeSeconds = 1, kShakeDegrees = 90;
constexpr float kFlightSeconds = 1, kTurnSeconds = 0.7f;
constexpr Vec3 kFlightAngles{30, 60, 120};

}  // namespace

EDGEWISE_COMPONENT(KeyObj)

void KeyObj::OnEnable() {
  // Keys are reused, so the last flight's position and turn have to be undone.
  animTween->SetLocalPosition({0, 0, 0});
  animTween->SetLocalRotation(kNoRotation);
  aliveStatus->SetActive(true);
  claimStatus->SetActive(false);
  wiggle->SetEnabled(true);

  key->SetLocalRotation(kNoRotation);
  Sequence(key)
      .Append(ScaleTo(*key, kPopScale, kPopSeconds))
      .Append(ScaleTo(*key, 1, kSettleSeconds).SetEase(Ease::OutBack));
  // The shake never ends by itself; Claim or OnDisable has to kill it.
  ShakeRotation(*key, kShakeSeconds, {.strength = Vec3(kShakeDegrees)}).SetLoops(kLoopForever);
}

void KeyObj::OnDisable() {
  KillTweens(key);
  KillTweens(animTween);
}

void KeyObj::Claim(Action callback) {
  aliveStatus->SetActive(false);
  claimStatus->SetActive(true);
  wiggle->SetEnabled(false);
  KillTweens(key);

  DuelHud* hud = DuelHud::Find();
  // Without the in-game view there is no slot to fly to, so the callback runs at once, within this
  // call.
  if (!hud) return Arrive(callback);
  // The slot is asked for anew at every step, in case the camera is still moving.
  const auto fly = [this, start = animTween->Position()](float progress) {
    animTween->SetPosition(Lerp(start, DuelHud::Find()->GetPositionKey(), progress));
  };
  // The turn ends 0.3 s before the flight does.
  RotateTo(*animTween, kFlightAngles, kTurnSeconds);
  TweenValue(animTween, 0.f, 1, kFlightSeconds, fly).OnComplete(this, [this, callback] { Arrive(callback); });
}

void KeyObj::Arrive(const Action& callback) {
  DuelHud* hud = DuelHud::Find();
  // With a view, the callback is left to the slot's pulse.
  hud ? hud->AnimKey(callback) : callback();
  Object().SetActive(false);
  GameEvent::Ins()->onFocusWinner(true);
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::KEY_OBTAINED);
}

}  // namespace edgewise
