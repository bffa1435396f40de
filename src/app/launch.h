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

struct LaunchOptions {
  /// Whether a second run compiles the duel's shaders while the loading screen shows: worth it only for a
  /// run that draws.
  bool warmsUpShaders = false;
};

/// Starts the game as a player sees it. The first frame shows the launch colour alone, so the window has
/// a picture before any content is read or any shader compiled; at the start of the second frame the
/// shader warm-up starts and the boot scene loads, going on as `Boot(firstScene)` does.
void Launch(const std::string& firstScene = "", LaunchOptions options = {});

}  // namespace edgewise
