/*
 * Routes presses, drags and releases to controls through held_, which maps a finger to the control
 * it pressed. Moves go to that control wherever the finger is, and a release is a click only if it
 * ends on the same control while that is still pressed. A pause calls off every press.
 */
#include "engine/ui/ui_input.h"

#include "engine/base/engine.h"
#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"

namespace edgewise {

UiInput::UiInput() {
  Engine& engine = Engine::Current();
  engine.On(Phase::Input).Add(this, &UiInput::TakeEvents);
  // A finger that is lifted while the app is away is never heard of.
  engine.onPause.Add(this, [this](bool isPaused) {
    if (isPaused) ReleaseAll();
  });
}

void UiInput::TakeEvents() {
  for (const platform::WindowEvent& event : Engine::Current().Events()) {
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&event)) Guarded([&] { Take(*pointer); });
  }
}

void UiInput::Take(const platform::PointerEvent& event) {
  using Kind = platform::PointerEvent::Kind;
  const Vec2 position = Input::ToScreen(event.position);
  if (event.kind == Kind::Press) return Press(event.finger, position);
  if (event.kind == Kind::Release) return Release(event.finger, position);
  const auto held = held_.find(event.finger);
  Control* control = held != held_.end() ? held->second.Get() : nullptr;
  if (control && control->IsPressed() && control->interactable) control->OnDrag(position);
}

void UiInput::Press(int finger, Vec2 position) {
  // If the finger is still held, its release was missed; that press is called off before the new
  // one starts.
  Release(finger, {});
  const Ref<Control> control = HitTestUi(position).control;
  // A second finger on a control that is already held is ignored, so a control gets one press at a
  // time.
  if (!control || std::ranges::any_of(held_, [&](const auto& held) { return held.second == control; }))
    return;
  held_[finger] = control;
  control->SetPressed(true);
  control->OnPress(position);
}

void UiInput::Release(int finger, std::optional<Vec2> position) {
  // The entry leaves the map before the control is called, so ReleaseAll gets on to the next
  // finger whatever the handlers do.
  const auto held = held_.extract(finger);
  if (!held || !held.mapped()) return;
  const Ref<Control> control = held.mapped();
  // Has to be worked out before SetPressed(false), since it asks whether the control is still
  // pressed.
  const bool isClick = position && control->IsPressed() && HitTestUi(*position).control == control;
  control->SetPressed(false);
  control->OnRelease(isClick);
}

void UiInput::ReleaseAll() {
  while (!held_.empty()) Guarded([this] { Release(held_.begin()->first, {}); });
}

}  // namespace edgewise
