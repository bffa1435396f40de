/*
 * Generates the loading of GlobalSetting and registers its startup check.
 */
#include "core/settings/global_setting.h"

#include "core/singletons/define_settings.h"

namespace edgewise {

EDGEWISE_SETTINGS(GlobalSetting)

}  // namespace edgewise
