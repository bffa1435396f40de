#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace edgewise {

/// Clicks when a finger goes down and up on it. Without a picture it is an invisible area for taps,
/// holds and drags.
class Button : public Control {
 public:
  Event<> onClick;
  /// Clicks as soon as the finger is down, for taps that are timed.
  bool firesOnPress = false;
  /// Every press is followed by a release, wherever the finger is lifted.
  Event<> onPress, onRelease;
  /// The finger's new screen position while it is held.
  Signal<Vec2> onDrag;

 private:
  void OnPress(Vec2 position) override;
  void OnDrag(Vec2 position) override { onDrag(position); }
  void OnRelease(bool isClick) override;
  void Click();

  EDGEWISE_FIELDS(Button, (Control), onClick, firesOnPress, onPress, onRelease)
};

}  // namespace edgewise
