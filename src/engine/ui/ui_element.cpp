/*
 * Shows and hides an object by letting a tween run presence_ between 0 and 1, which Modify turns
 * into alpha and a pose. Appear and Hide either finish at once or animate; both finish through
 * Settle, which stops the tween and puts presence_ back to 1, before they raise their event.
 * stage_ tells which of the two is under way.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr float kPopStartScale = 0.5f;
/// Above 0, so that a backdrop stops taps from the moment in which it is shown.
constexpr float kFaintest = 0.001f;

}  // namespace

void UiElement::OnStart() {
  if (std::exchange(isUndecided_, false) && startHidden) Hide(true);
}

void UiElement::OnDisable() {
  // When only an object further up was deactivated, the stage is kept.
  if (!Object().IsActiveSelf()) Settle(Stage::Rest);
}

void UiElement::Appear(bool instant) {
  // Cleared before the object is activated, so that an OnStart still to come does not hide it
  // again.
  isUndecided_ = false;
  Object().SetActive(true);
  const Action finish = [this] {
    Settle(Stage::Shown);
    onShown();
  };
  if (instant || animation == UiAnimation::None || stage_ == Stage::Shown) return finish();
  if (stage_ == Stage::Showing) return;
  // At rest presence_ is 1, so a fresh start has to set it to 0. A hide that is turned round
  // carries on from the value it had reached.
  if (stage_ == Stage::Rest) presence_ = 0;
  Animate(Stage::Showing, 1, showDuration, animation == UiAnimation::Pop ? Ease::OutBack : Ease::OutCubic,
          finish);
}

void UiElement::Hide(bool instant) {
  isUndecided_ = false;
  if (!Object().IsActiveSelf()) return Settle(Stage::Rest);
  const Action finish = [this] {
    Settle(Stage::Rest);
    Object().SetActive(false);
    onHidden();
  };
  if (instant || animation == UiAnimation::None || !Object().IsActive()) return finish();
  if (!IsHiding()) Animate(Stage::Hiding, 0, hideDuration, Ease::InQuad, finish);
}

// The tween's target is this component, so killing the object's tweens cannot strand it half way.
void UiElement::Animate(Stage stage, float presence, float duration, Ease ease, Action onDone) {
  stage_ = stage;
  tween_.Kill();
  tween_ = TweenValue(this, presence_, presence, duration, [this](float value) { presence_ = value; })
               .SetEase(ease)
               .RealTime()
               .OnComplete(this, std::move(onDone));
}

void UiElement::Settle(Stage stage) {
  tween_.Kill();
  stage_ = stage;
  presence_ = 1;
}

void UiElement::Modify(UiState& state) const {
  // Until OnStart has decided, an element that is to start hidden stays unseen.
  if (isUndecided_ && startHidden) state.alpha = 0;
  if (!IsAnimating()) return;
  state.isInteractable &= !IsHiding();
  state.alpha *= std::clamp(presence_, kFaintest, 1.f);

  UiPose pose;
  // Half way, at a presence of 0.5, the scale is 0.75.
  if (animation == UiAnimation::Pop) pose.scale = Lerp(kPopStartScale, 1.f, presence_);
  if (animation == UiAnimation::Slide) pose.offset = slideFrom * (1 - presence_);
  if (!panel || &panel->Object() == &Object()) return state.Apply(pose, GetRect().Bounds().Center());
  state.awaited = &panel->Object();
  state.awaitedPose = pose;
}

EDGEWISE_COMPONENT(UiElement, Show, ShowInstantly, Close, HideInstantly)

}  // namespace edgewise
