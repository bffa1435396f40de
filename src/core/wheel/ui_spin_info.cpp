/*
 * Fills a list of a wheel's odds from its configuration: the container clears its object, then
 * makes one row from the template for each slot and hands it that slot's data.
 */
#include "core/wheel/ui_spin_info.h"

#include <fmt/core.h>

#include "core/helpers/object_extension.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace edgewise {

EDGEWISE_COMPONENT(UISpinInfo)
EDGEWISE_COMPONENT(UISpinInfoContainer, UpdateChildren)

void UISpinInfo::SetData(const SpinItemConfig& config) {
  // The configuration holds a fraction. 0.125 becomes 12.5, shown as "12.50%" with decimals and,
  // rounded, as "13%" without.
  const float percent = config.ratioPercent * 100;
  if (icon) icon->sprite = config.icon;
  if (nameText) nameText->SetText(config.name);
  if (descriptionText) descriptionText->SetText(config.description);
  if (percentText)
    percentText->SetText(showDecimal ? fmt::format("{:05.2f}%", percent)
                                     : fmt::format("{:02}%", std::lround(percent)));
  if (reward) reward->SetData(config.reward);
}

void UISpinInfoContainer::OnCreate() {
  if (updateRuntime) UpdateChildren();
}

void UISpinInfoContainer::UpdateChildren() {
  // Cleared before the checks, so an unknown wheel or a missing template leaves the list empty
  // rather than stale.
  ObjectExtension::RemoveAllChildren(Object());
  const SpinConfig* config = SpinSetting::Ins().Find(spinId);
  if (!config || !infoTemplate) return;
  for (const SpinItemConfig& slot : config->spinItems) Instantiate(*infoTemplate, Object()).SetData(slot);
}

}  // namespace edgewise
