/*
 * Defines MiniGameConfig as a settings type through the settings macro.
 */
#include "minigames/beam/mini_game_config.h"

#include "core/singletons/define_settings.h"

namespace edgewise {

EDGEWISE_SETTINGS(MiniGameConfig)

}  // namespace edgewise
