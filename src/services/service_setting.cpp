/*
 * Holds what the settings macro defines for ServiceSetting.
 */
#include "services/service_setting.h"

#include "core/singletons/define_settings.h"

namespace edgewise {

EDGEWISE_SETTINGS(ServiceSetting)

}  // namespace edgewise
