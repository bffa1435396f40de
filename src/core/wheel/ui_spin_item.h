#pragma once

#include "core/wheel/spin_setting.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

class UISpinController;

/// One slot of a wheel. Its object is turned about the wheel's centre, so that its up points at the prize.
class UISpinItem final : public Component {
 public:
  /// Null without a controller, or when its wheel has no such slot.
  const SpinItemConfig* Config() const;
  void SetMultiplyValue(float value);

  Ref<UISpinController> spinController;
  Ref<Text> amountText, unitText;
  Ref<Image> icon;
  int spinItemId = -1;
  /// What the amount that it shows is multiplied by.
  float Multiply = 1;

 private:
  void OnEnable() override;
  void UpdateUI();

  EDGEWISE_FIELDS(UISpinItem, (Component), spinController, amountText, unitText, icon, spinItemId)
};

}  // namespace edgewise
