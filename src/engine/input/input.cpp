/*
 * Turns the window's events into pointer and key state that code can poll. The queries go through
 * Current, which calls Refresh; the Input phase calls it too, and whichever comes first in a frame
 * does the work. Refresh drops what held for one frame only, then hands the new events in order to
 * Take.
 */
#include "engine/input/input.h"

#include "engine/base/engine.h"
#include "engine/base/time.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

platform::Window& Window() {
  return *Engine::Current().Platform().window;
}

}  // namespace

Vec2 Screen::Size() {
  return Window().Size();
}

float Screen::Dpi() {
  return Window().Dpi();
}

void Screen::SetOrientation(platform::Orientation orientation) {
  Window().SetOrientation(orientation);
}

Input::Input() {
  Engine::Current().On(Phase::Input).Add(this, &Input::Refresh);
}

// Refreshing here as well serves the first caller, and those that ask from within the input phase.
Input& Input::Current() {
  Input& input = Engine::Local<Input>();
  input.Refresh();
  return input;
}

const Pointer& Input::Primary() {
  return Current().pointers_.front();
}

// Works on a copy, so dropping idle fingers here leaves the entries in pointers_ alone.
std::vector<Pointer> Input::Touches() {
  std::vector<Pointer> touches = Current().pointers_;
  std::erase_if(touches, [](const Pointer& pointer) { return !pointer.isDown && !pointer.wasReleased; });
  return touches;
}

bool Input::IsKeyDown(std::string_view key) {
  return Current().keysDown_.contains(key);
}

bool Input::WasKeyPressed(std::string_view key) {
  return Current().keysPressed_.contains(key);
}

void Input::SetBlocked(bool isBlocked) {
  Current().isBlocked_ = isBlocked;
}

Vec2 Input::ToScreen(Vec2 windowPosition) {
  return {windowPosition.x, Screen::Height() - windowPosition.y};
}

void Input::Refresh() {
  // The exchange stores the new frame number while comparing the old one. A second call in the
  // same frame stops here, before it could wipe the presses just collected.
  if (std::exchange(frame_, Time::Frame()) == Time::Frame()) return;
  keysPressed_.clear();
  // Delta and the two one-frame flags fall back to their defaults. Entries stay in the list, so
  // its front, which Primary returns, is still there with no finger down.
  for (Pointer& pointer : pointers_)
    pointer = {.finger = pointer.finger, .position = pointer.position, .isDown = pointer.isDown};
  for (const platform::WindowEvent& event : Engine::Current().Events()) {
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&event)) Take(*pointer);
    if (const auto* key = std::get_if<platform::KeyEvent>(&event)) Take(*key);
  }
}

void Input::Take(const platform::PointerEvent& event) {
  using Kind = platform::PointerEvent::Kind;
  // Releases pass even while blocked; otherwise a finger that was down when the block began would
  // stay down.
  if (isBlocked_ && event.kind != Kind::Release) return;
  const auto known = std::ranges::find(pointers_, event.finger, &Pointer::finger);
  Pointer& pointer =
      known != pointers_.end() ? *known : pointers_.emplace_back(Pointer{.finger = event.finger});
  const Vec2 position = ToScreen(event.position);
  // Several moves in one frame add up: from x 10 to 14 to 19 gives 9. A finger that lands
  // elsewhere adds nothing, because it is not down yet.
  if (pointer.isDown) pointer.delta += position - pointer.position;
  pointer.position = position;
  if (event.kind == Kind::Move) return;
  pointer.wasPressed |= event.kind == Kind::Press;
  // Reads isDown before the next line changes it, so lifting a finger whose press was blocked does
  // not count as a release.
  pointer.wasReleased |= event.kind == Kind::Release && pointer.isDown;
  pointer.isDown = event.kind == Kind::Press;
}

void Input::Take(const platform::KeyEvent& event) {
  if (!event.isDown) return void(keysDown_.erase(event.name));
  // The insert fails for a key that is already held, so repeated key-down events do not count as
  // new presses.
  if (!isBlocked_ && keysDown_.insert(event.name).second) keysPressed_.insert(event.name);
}

}  // namespace edgewise
