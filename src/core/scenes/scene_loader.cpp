/*
 * Runs a scene change from request to first view. DoLoadScene shows the loading view, if one is
 * named, and its animation callback starts the Load routine. Load waits, subscribes to the scene's
 * events and polls progress each frame until completion clears `loop`; OnSceneLoaded then raises
 * the event and brings up `viewOnLoad`.
 */
#include "core/scenes/scene_loader.h"

#include "core/views/view_manager.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(SceneLoader)

void SceneLoader::OnStart() {
  if (loadOnStart) StartRoutine(Load());
}

void SceneLoader::LoadScene(const std::string& scene) {
  sceneName = scene;
  DoLoadScene();
}

void SceneLoader::DoLoadScene() {
  // Drops the view of an earlier load, so that a load without one takes the `delayChangeView`
  // path.
  view = {};
  if (loadingView.empty()) return void(StartRoutine(Load()));
  ViewManager::Ins()->Show(loadingView);
  view = ViewManager::Ins()->FindView<AbstractLoadingView>(loadingView);
  view->DoShowAnim([this] { StartRoutine(Load()); });
}

Routine SceneLoader::Load() {
  if (delayLoadScene > 0) co_await Seconds(delayLoadScene);
  Scene& scene = Scene::Current();
  scene.onSceneLoaded.Add(this, &SceneLoader::OnSceneLoaded);
  scene.onActiveSceneChanged.Add(this, &SceneLoader::OnActiveSceneChanged);
  asyncLoad = scene.LoadAsync(sceneName);
  asyncLoad->onCompleted.Add(this, [this] { loop = false; });
  for (loop = true; loop;) {
    if (view && asyncLoad) view->SetPercent(asyncLoad->progress);
    co_await NextFrame();
  }
}

void SceneLoader::OnActiveSceneChanged() {
  if (view) view->SetPercent(1);
}

void SceneLoader::OnSceneLoaded() {
  // Load subscribes anew for each load, so both handlers are removed here.
  Scene::Current().onSceneLoaded.Remove(this);
  Scene::Current().onActiveSceneChanged.Remove(this);
  onSceneLoaded();
  onSceneLoaded.Clear();

  if (viewOnLoad.empty()) return;
  const auto showView = [this] { ViewManager::Ins()->Show(viewOnLoad); };
  view ? view->DoHideAnim(showView) : void(After(delayChangeView, showView));
}

}  // namespace edgewise
