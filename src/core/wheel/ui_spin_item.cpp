/*
 * Shows one slot's amount, unit and icon, looked up through its controller's configuration, and
 * redraws them when the controller changes the multiplier.
 */
#include "core/wheel/ui_spin_item.h"

#include "core/helpers/number_ext.h"
#include "core/wheel/ui_spin_controller.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UISpinItem, SetMultiplyValue)

const SpinItemConfig* UISpinItem::Config() const {
  const SpinConfig* wheel = spinController ? spinController->Config() : nullptr;
  return wheel ? wheel->Find(spinItemId) : nullptr;
}

void UISpinItem::OnEnable() {
  // Joining a wheel for the first time also sets the multiplier. The UpdateUI below serves a slot
  // that is already listed or has no controller.
  if (spinController) spinController->AddSpinItem(*this);
  UpdateUI();
}

void UISpinItem::SetMultiplyValue(float value) {
  Multiply = value;
  UpdateUI();
}

void UISpinItem::UpdateUI() {
  constexpr int kAllDigits = std::numeric_limits<int>::max();
  const SpinItemConfig* config = Config();
  if (!config) return;
  // Rounded to a whole number, with halves going to the even one by default: 15 times 1.5 is 22.5
  // and shows 22.
  amountText->SetText(
      NumberExt::ToShortString(std::nearbyint(config->reward.amount * Multiply), kAllDigits, 0, ","));
  if (unitText) unitText->SetText(config->unitName);
  icon->sprite = config->icon;
  icon->SetNativeSize();
}

}  // namespace edgewise
