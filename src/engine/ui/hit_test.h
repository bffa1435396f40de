#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

/// What lies where on the screen. Points are screen pixels from the bottom left unless said otherwise.
namespace edgewise {

struct UiHit {
  /// The frontmost object that catches taps there; empty when a tap goes through to the world.
  Ref<SceneObject> object;
  /// The control that would answer; empty when there is none or it takes no input now.
  Ref<Control> control;
};

UiHit HitTestUi(Vec2 point);
inline bool IsOverUi(Vec2 point) {
  return bool(HitTestUi(point).object);
}

struct ReachableButton {
  Ref<Control> control;
  std::string path;
  /// A whole pixel, from the window's top left, at which a tap reaches it.
  Vec2 windowPosition{};
};

/// The buttons and toggles that a tap would reach now, back to front.
std::vector<ReachableButton> ReachableButtons();
/// The texts that are drawn on the screen now, back to front.
std::vector<std::string> VisibleTexts();

}  // namespace edgewise
