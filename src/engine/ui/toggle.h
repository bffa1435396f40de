#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace edgewise {

/// A switch that each click turns over.
class Toggle : public Control {
 public:
  /// The image that shows the state, with these two sprites where they are given.
  Ref<Image> targetGraphic;
  Asset<Texture> onSprite, offSprite;
  /// Raised when the state really changes, by a click or from code.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

 private:
  void OnEnable() override { SetOnWithoutNotify(isOn); }
  void OnRelease(bool isClick) override;

  bool isOn = false;

  EDGEWISE_FIELDS(Toggle, (Control), targetGraphic, onSprite, offSprite, onValueChanged, isOn)
};

}  // namespace edgewise
