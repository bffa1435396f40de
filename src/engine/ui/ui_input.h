#pragma once

#include <map>

#include "engine/ui/control.h"
#include "platform/window.h"

namespace edgewise {

/// Hands the frame's pointer events to the controls. A control belongs to the finger that pressed it until
/// that finger is lifted.
class UiInput : public Tracked {
 public:
  UiInput();

 private:
  void TakeEvents();
  void Take(const platform::PointerEvent& event);
  void Press(int finger, Vec2 position);
  /// Without a position the press is called off.
  void Release(int finger, std::optional<Vec2> position);
  void ReleaseAll();

  std::map<int, Ref<Control>> held_;
};

}  // namespace edgewise
