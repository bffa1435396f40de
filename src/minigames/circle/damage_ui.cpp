/*
 * Runs one pooled text through its life: it pops up, arcs away, fades and is hidden after
 * timeLife. RunAnim restarts everything, so a copy can be used again while its last run is still
 * going. The text takes on the camera's rotation in each late update, so it stays readable.
 */
#include "minigames/circle/damage_ui.h"

#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/effects/utility_handler.h"

namespace edgewise {

EDGEWISE_COMPONENT(DamageUI)

void DamageUI::RunAnim(Vec3 position, float direction, Vec3 scale, bool isCrittcal) {
  constexpr float kOffset = 0.3f;
  KillTweens(Object());
  // Otherwise the last run's pending hide would cut the new one short.
  CancelCalls();
  Object().SetPosition(position + Vec3(direction * kOffset, kOffset, 0));
  Object().SetLocalScale(scale);
  // The colour has to be set before PopAndFade, since it replaces the alpha that the fade then
  // starts from 0.
  dameTM->paint.color = isCrittcal ? kRed : kWhite;
  PopAndFade();
  ArcAway(position);
  AfterReal(timeLife, [this] { Object().SetActive(false); });
}

void DamageUI::PopAndFade() {
  constexpr float kFadeInTime = 0.25f, kPopScale = 1.2f, kPopTime = 0.5f, kShrinkTime = 0.4f,
                  kFadeOutTime = 1;
  SetAlpha(0);
  Fade(0, 1, kFadeInTime);
  // The scale given to RunAnim is only where the pop starts. The pop ends at 0.5 seconds, the
  // shrink at 0.9 and the fade at 1.5, within the default timeLife of 3.
  ScaleTo(Object(), kPopScale, kPopTime).SetEase(Ease::OutBack).OnComplete(this, [=, this] {
    ScaleTo(Object(), 0.f, kShrinkTime);
    Fade(1, 0, kFadeOutTime);
  });
}

void DamageUI::ArcAway(Vec3 from) {
  constexpr int kDrawLimit = 9999;
  constexpr float kLeastReach = 0.5f, kDrop = 0.2f, kBulge = 0.5f;
  // One draw settles both the sign of the reach and the side of the bulge, so they always match: 7
  // is odd and gives a negative reach with RIGHT.
  const bool isOdd = Random().Int(1, kDrawLimit) % 2 == 1;
  const float reach = Random().Float(kLeastReach, 1) * (isOdd ? -1 : 1);
  UtilityHandler::MoveTweenSpline(Object(), from + kForward * reach - kUp * kDrop, kBulge,
                                  isOdd ? Direction_Define::RIGHT : Direction_Define::LEFT, timeLife,
                                  Ease::Linear);
}

Tween DamageUI::Fade(float from, float to, float duration) {
  return TweenValue(Object(), from, to, duration, [this](float alpha) { SetAlpha(alpha); });
}

void DamageUI::SetAlpha(float alpha) {
  dameTM->paint.color.a = alpha;
}

void DamageUI::OnLateUpdate() {
  if (mainCamera) Object().SetRotation(mainCamera->Object().Rotation());
}

}  // namespace edgewise
