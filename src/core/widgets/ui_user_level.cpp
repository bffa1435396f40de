/*
 * Subscribes the profile widgets to level notices while they are enabled, and tolerates a profile
 * that is already gone on disabling.
 */
#include "core/widgets/ui_user_level.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIUserLevel)
EDGEWISE_COMPONENT(UIUserStage)

void ProfileWidget::OnEnable() {
  BasicUserData::Ins()->Subcribe(this, {BasicUserData::kLevelScope});
}

void ProfileWidget::OnDisable() {
  if (const auto profile = BasicUserData::Ins()) profile->Unsubcribe(this);
}

}  // namespace edgewise
