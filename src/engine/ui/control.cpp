/*
 * Gives a control its tap area, its pressed look and its click announcement. SetPressed moves
 * `squash_` between 0 and 1 with a tween, and Modify turns that number into a scale about the
 * middle of the rectangle.
 */
#include "engine/ui/control.h"

#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr float kSquashTime = 0.05f, kSpringTime = 0.22f;

struct AnyClick : Signal<Control&> {};

}  // namespace

Signal<Control&>& Control::OnAnyClick() {
  return Engine::Local<AnyClick>();
}

void Control::AnnounceClick() {
  if (!silent) OnAnyClick()(*this);
}

void Control::Modify(UiState& state) const {
  state.isGrey |= greysWhenLocked && !interactable;
  // Halfway to a scale of 0.92 this gives 0.96. OutBack overshoots below 0, which swells the
  // control briefly past full size.
  if (squash_ != 0) state.Apply({.scale = Lerp(1.f, pressedScale, squash_)}, GetRect().Bounds().Center());
}

std::optional<Rect> Control::HitArea() const {
  const Rect bounds = GetRect().Bounds();
  return Rect{bounds.min - reach, bounds.max + reach};
}

void Control::OnDisable() {
  isPressed_ = false;
  squashTween_.Kill();
  // Kill leaves the value where it was, so it is reset by hand.
  squash_ = 0;
}

// The spring starts from a full squash, so that the quickest tap is seen too.
void Control::SetPressed(bool isPressed) {
  if (std::exchange(isPressed_, isPressed) == isPressed || pressedScale == 1) return;
  const auto set = [this](float squash) { squash_ = squash; };
  squashTween_.Kill();
  squashTween_ = isPressed ? TweenValue(this, squash_, 1, kSquashTime, set)
                           : TweenValue(this, 1.f, 0, kSpringTime, set).SetEase(Ease::OutBack);
  squashTween_.RealTime();
}

EDGEWISE_COMPONENT(Control, SetInteractable)

}  // namespace edgewise
