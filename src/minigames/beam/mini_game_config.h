#pragma once

#include "core/singletons/singleton_script_object.h"

namespace edgewise {

/// The beam game's own settings. There are none yet: its balance is in GameConfig.
struct MiniGameConfig : SingletonScriptObject<MiniGameConfig> {
  EDGEWISE_FIELDS(MiniGameConfig, ())
};

}  // namespace edgewise
