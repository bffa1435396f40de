#pragma once

#include "core/wheel/spin_setting.h"
#include "core/widgets/ui_inventory.h"

namespace edgewise {

/// One row of a wheel's odds. Every element is optional.
class UISpinInfo final : public Component {
 public:
  void SetData(const SpinItemConfig& config);

  Ref<Image> icon;
  Ref<Text> nameText, descriptionText, percentText;
  Ref<UIReward> reward;
  /// "05.00%" instead of "05%".
  bool showDecimal = true;

  EDGEWISE_FIELDS(UISpinInfo, (Component), icon, nameText, descriptionText, percentText, reward, showDecimal)
};

/// A wheel's odds: a row for each slot, in place of its object's children.
class UISpinInfoContainer final : public Component {
 public:
  void UpdateChildren();

  int spinId = -1;
  Ref<UISpinInfo> infoTemplate;
  /// Fills itself when it is created.
  bool updateRuntime = false;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(UISpinInfoContainer, (Component), spinId, infoTemplate, updateRuntime)
};

}  // namespace edgewise
