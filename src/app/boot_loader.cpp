/*
 * Loads the boot scene and takes its loading steps one at a time before asking for the first
 * scene. OnCreate gathers the steps and selects the first; the DoLoad routine starts each one, and
 * the callback it hands over selects the next.
 */
#include "app/boot_loader.h"

#include "core/audio/music_controller.h"
#include "core/pools/pool_system.h"
#include "core/scenes/scene_loader.h"
#include "core/settings/global_setting.h"
#include "engine/scene/register.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/analytics/tracking_manager.h"
#include "services/cloud/cloud_services_manager.h"
#include "services/cloud/remote_config_manager.h"
#include "services/notifications/push_notification_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(BootLoader)

void Boot(const std::string& firstScene) {
  Guarded([&] {
    CheckSettingOverrides();
    LoadChangedSettings();
    Scene::Current().Load("Boot");
    if (!firstScene.empty()) SceneLoader::Ins()->sceneName = firstScene;
  });
}

void BootLoader::OnCreate() {
  Engine& engine = Engine::Current();
  engine.targetFrameRate = 60;
  log::SetEnabled(isShowLog || GlobalSetting::Ins().showLog);
  engine.Platform().window->SetKeepAwake(true);
  PoolSystem::Ins();
  SoundSetting::Ins();
  TrackingManager::Ins();
  RemoteConfigManager::Ins();
  // The steps run in the order in which the components stand on this object.
  for (const auto& component : Object().Components()) {
    if (auto* loadingStep = dynamic_cast<LoadingStep*>(component.get()))
      loadingSteps.emplace_back(loadingStep);
  }
  CloudServicesManager::Ins()->InitializeCloud();
  PushNotificationManager::Ins()->initNotification();
  Advance();
}

void BootLoader::Advance() {
  // step starts at -1, so the call in OnCreate selects index 0. Past the last step the reference
  // becomes null, which ends the loop in DoLoad.
  ++step;
  currLoadingStep = step < std::ssize(loadingSteps) ? loadingSteps[step] : nullptr;
}

Routine BootLoader::DoLoad() {
  co_await Frames(3);
  while (currLoadingStep) {
    // Read before the step starts, because a step may finish inside its own DoLoad: with running
    // at 0 and step already at 1, the wait below still sees the change.
    const int running = step;
    currLoadingStep->DoLoad([this] { Advance(); });
    co_await Until([this, running] { return step != running; });
    co_await NextFrame();
  }
  SceneLoader::Ins()->LoadScene();
}

}  // namespace edgewise
