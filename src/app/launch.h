#pragma once

#include <string>

#include "core/singletons/singleton_script_object.h"
#include "engine/base/math.h"

namespace edgewise {

/// What the window shows before anything else is loaded, as a phone's launch screen does.
struct LaunchSetting : SingletonScriptObject<LaunchSetting> {
  /// The colour of the first frame, and of the window wherever nothing is drawn on it later; the loading
  /// screen's backdrop, so that its picture follows without a jump.
  Color color = kBlack;

  EDGEWISE_FIELDS(LaunchSetting, (), color)
};

/// Starts the game as a player sees it. The first frame shows the launch colour alone, so the window has
/// a picture before any content is read or any shader compiled; the boot scene loads at the start of the
/// second frame and goes on as `Boot(firstScene)` does.
void Launch(const std::string& firstScene = "");

}  // namespace edgewise
