/*
 * Shows one chest: a tap goes out through OnOpenBox, and the listener answers with OpenBox and
 * then the method for the prize. OpenBox puts the whole view back to a known state, hiding both
 * prizes and cancelling pending calls, so a reveal has to be started after it.
 */
#include "screens/chests/gacha_box_item.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "screens/rewards/figures.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(GachaBoxItem, ClickOpenBox)

void GachaBoxItem::ClickOpenBox() {
  if (!isOpened) OnOpenBox(*this);
}

void GachaBoxItem::OpenBox(bool isOpen) {
  constexpr float kFadeTime = 1;
  CancelCalls();
  KillTweens(openBox);
  Image& openSprite = *openBox->Get<Image>();
  openSprite.color = kWhite;
  isOpened = isOpen;
  SetShown(openBox, isOpen);
  SetShown(effect, isOpen);
  SetShown(closeBox, !isOpen);
  HideAll({cashRewardObj, weaponRewardObj});
  button->interactable = !isOpen;
  if (!isOpen) return;
  // Remembered now because ShowRewardCash needs the place of the tap as the origin of the coins.
  pointClick = Vec3(Input::Primary().position, 0);
  FadeTo(openSprite, 0, kFadeTime).SetEase(Ease::InExpo).RealTime().OnComplete(this, [this] {
    SetShown(openBox, false);
  });
}

void GachaBoxItem::ShowEmptied() {
  OpenBox(false);
  // OpenBox(false) has just cleared this and enabled the button; setting it again makes
  // ClickOpenBox ignore taps.
  isOpened = true;
  SetShown(closeBox, false);
}

void GachaBoxItem::ShowRewardCash(std::int64_t cashReward, CoinPayout& payout) {
  constexpr float kRevealTime = 0.8f;
  cashRewardtxt->SetText(PrizeFigure(cashReward));
  AfterReal(kRevealTime, [this] { Reveal(*cashRewardObj); });
  const Vec2 origin = Object().GetInParents<Canvas>()->Object().ToLocal(pointClick);
  // The delay equals that of the reveal, so the coins start when the figure appears.
  payout.Celebrate(cashReward, {}, {.origin = origin, .fewest = 10, .most = 19, .delay = kRevealTime});
}

void GachaBoxItem::ShowRewardWeapon() {
  constexpr float kRevealTime = 0.9f;
  AfterReal(kRevealTime, [this] { Reveal(*weaponRewardObj); });
}

void GachaBoxItem::Reveal(SceneObject& prize) {
  prize.SetActive(true);
  if (IsRunning()) sfxSound->Play("GetItem");
}

void GachaBoxItem::ForceHideEffect() {
  if (isOpened) SetShown(effect, false);
}

void GachaBoxItem::ChangeMatBox(bool isGrey) {
  closeBox->Get<Image>()->grey = isGrey;
  button->interactable = !isGrey && !isOpened;
}

}  // namespace edgewise
