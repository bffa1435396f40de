#include "app/launch.h"

#include <fmt/core.h>

#include "app/boot_loader.h"
#include "core/singletons/define_settings.h"
#include "engine/content/library.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_warm_up.h"

namespace edgewise {

EDGEWISE_SETTINGS(LaunchSetting)

namespace {

/// Waits out the first frame, then boots once.
struct PendingBoot : Tracked {
  std::string firstScene;
  LaunchOptions options;
  bool isFirstFrame = true;

  void OnSceneLoad() {
    if (std::exchange(isFirstFrame, false)) return;
    Engine::Current().On(Phase::SceneLoad).Remove(this);
    if (options.warmsUpShaders) gl::StartShaderWarmUp();
    Boot(firstScene);
  }
};

}  // namespace

void Launch(const std::string& firstScene, LaunchOptions options) {
  Guarded([&] {
    // A mistyped --set or --scene stops the run before the window shows anything or a service starts.
    CheckSettingOverrides();
    if (!firstScene.empty() && !ContentExists(fmt::format("scenes/{}.json", firstScene))) {
      throw ContentError(fmt::format("--scene {}: there is no scenes/{}.json", firstScene, firstScene));
    }
    Graphics::Current().background = LaunchSetting::Ins().color;
  });
  auto& pending = Engine::Local<PendingBoot>();
  pending.firstScene = firstScene;
  pending.options = options;
  Engine::Current().On(Phase::SceneLoad).Add(&pending, &PendingBoot::OnSceneLoad);
}

}  // namespace edgewise
