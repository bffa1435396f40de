#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "platform/window.h"

namespace edgewise {

/// The drawable area. Screen positions are pixels from its bottom left.
struct Screen {
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Dpi();
  static void SetOrientation(platform::Orientation orientation);
};

/// A finger, or the mouse's left button, as of this frame. A quick tap is pressed and released in one.
struct Pointer {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  bool isDown = false;
  bool wasPressed = false;
  bool wasReleased = false;
};

/// What the player does, for code that asks once a frame. It is up to date before any update.
class Input : public Tracked {
 public:
  Input();

  /// The mouse or the first finger; it keeps its last position when lifted.
  static const Pointer& Primary();
  /// The fingers that are down or were lifted in this frame.
  static std::vector<Pointer> Touches();
  static bool IsKeyDown(std::string_view key);
  static bool WasKeyPressed(std::string_view key);
  /// While blocked, as behind an advertisement, no new press is seen; the interface still gets its taps.
  static void SetBlocked(bool isBlocked);
  /// A window's position, which counts from the top, as a screen position.
  static Vec2 ToScreen(Vec2 windowPosition);

 private:
  static Input& Current();
  void Refresh();
  void Take(const platform::PointerEvent& event);
  void Take(const platform::KeyEvent& event);

  std::vector<Pointer> pointers_{Pointer{}};
  std::set<std::string, std::less<>> keysDown_, keysPressed_;
  std::int64_t frame_ = -1;
  bool isBlocked_ = false;
};

}  // namespace edgewise
