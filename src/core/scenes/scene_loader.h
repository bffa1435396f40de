#pragma once

#include "core/singletons/singleton_mono.h"
#include "core/views/base_view.h"
#include "engine/scene/event.h"

namespace edgewise {

/// The one place where scenes change: after a delay, behind a loading view, one load at a time.
class SceneLoader final : public SingletonMono<SceneLoader> {
 public:
  void LoadScene(const std::string& scene);
  /// Loads `sceneName`.
  void LoadScene() { DoLoadScene(); }

  std::string sceneName;
  /// Shown once the scene has loaded, unless empty.
  std::string viewOnLoad;
  /// An AbstractLoadingView; empty to load without one.
  std::string loadingView = "Loading";
  float delayLoadScene = 1;
  /// How long `viewOnLoad` waits when there is no loading view.
  float delayChangeView = 1;
  bool loadOnStart = true;
  /// Raised when the new scene's objects are created and before they start. Handlers added from code
  /// are dropped once it has been raised, also those added while it was.
  Event<> onSceneLoaded;

 private:
  void OnStart() override;
  void DoLoadScene();
  Routine Load();
  void OnActiveSceneChanged();
  void OnSceneLoaded();

  Ref<SceneLoad> asyncLoad;
  Ref<AbstractLoadingView> view;
  bool loop = false;

  EDGEWISE_FIELDS(SceneLoader, (SingletonMono<SceneLoader>), sceneName, viewOnLoad, loadingView,
                  delayLoadScene, delayChangeView, loadOnStart, onSceneLoaded)
};

}  // namespace edgewise
