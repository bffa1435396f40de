/*
 * Runs the life of the objects: creation, starting, ticks, scene changes and destruction. The
 * constructor ties these steps to the engine's phases and signals. Components that begin to run
 * wait in a queue until the next tick starts them, and doomed objects wait in a list until the
 * destroy phase or a scene change. Scenes are built apart from the world and moved in whole.
 */
#include "engine/scene/scene.h"

#include "engine/base/fault.h"
#include "engine/scene/templates.h"

namespace edgewise {

Scene::Scene() {
  // New objects take over their holder's state in Create, so this makes objects created in the
  // world active.
  world_.isActive_ = true;
  Engine& engine = Engine::Current();
  engine.On(Phase::SceneLoad).Add(this, &Scene::AdvanceLoad);
  engine.On(Phase::PhysicsStep).Add(this, [this] {
    RunTick(Component::kPhysicsStep, &Component::OnPhysicsStep);
  });
  engine.On(Phase::Update).Add(this, [this] { RunTick(Component::kUpdate, &Component::OnUpdate); });
  engine.On(Phase::LateUpdate).Add(this, [this] {
    RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
  });
  engine.On(Phase::Destroy).Add(this, &Scene::DestroyDoomed);
  engine.onPause.Add(
      this, [this](bool isPaused) { Broadcast([=](Component& told) { told.OnAppPause(isPaused); }); });
  engine.onFocus.Add(
      this, [this](bool hasFocus) { Broadcast([=](Component& told) { told.OnAppFocus(hasFocus); }); });
  engine.onQuit.Add(this, [this] { Broadcast([](Component& told) { told.OnAppQuit(); }); });
  engine.onShutdown.Add(this, &Scene::Shutdown);
}

// The object belongs to the tree from here on, until DestroyNow deletes it. Without a parent it
// becomes a root. Its active flag can be set directly, as there are no components yet to be told.
SceneObject& Scene::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& holder = parent ? *parent : Current().world_;
  auto* object = new SceneObject;
  object->name = std::move(name);
  object->layer = holder.layer;
  object->MoveUnder(holder);
  object->isActive_ = holder.isActive_;
  return *object;
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  const auto consider = [&](SceneObject& object) {
    if (!found && object.tag == tag) found = object;
  };
  Current().world_.ForEachInTree(consider, Inactive::Skip);
  return found;
}

int Scene::ObjectCount() {
  int count = 0;
  for (SceneObject* root : Roots()) root->ForEachInTree([&](const SceneObject&) { ++count; });
  return count;
}

void Scene::OnRunningChanged(Component& component) {
  if (!component.isStarted_) {
    if (component.isRunning_) waitingToStart_.emplace_back(component);
    return;
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.wantsTick_[tick]) continue;
    component.isRunning_ ? ticking_[tick].Add(component) : ticking_[tick].Remove(component);
  }
}

void Scene::StartWaiting() {
  // Goes by index because Start may make more components run, and these join the queue and start
  // in the same pass. Growth of the vector would break iterators. Components destroyed while
  // waiting give null and are passed over.
  for (std::size_t i = 0; i < waitingToStart_.size(); ++i) {
    if (Component* component = waitingToStart_[i].Get()) component->Start();
  }
  waitingToStart_.clear();
}

void Scene::RunTick(Component::Tick tick, void (Component::*step)()) {
  // Comes first, so that what became ready since the last tick is started before its first step.
  StartWaiting();
  ticking_[tick].ForEach([&](Component& component) {
    component.Call(step);
    // Checked after the call, as the step may change it. A component that no longer wants this
    // tick leaves its roster and costs nothing later.
    if (!component.wantsTick_[tick]) ticking_[tick].Remove(component);
  });
}

void Scene::Broadcast(const std::function<void(Component&)>& tell) {
  // The list is a snapshot of references, so a component destroyed by an earlier handler shows up
  // as null here.
  for (const Ref<Component>& found : FindAll<Component>()) {
    Component* component = found.Get();
    if (component && component->isCreated_) Guarded([&] { tell(*component); }, &typeid(*component));
  }
}

void Scene::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    // Copied, not referenced: destroying may doom more, and the growing vector would move its
    // entries. Those additions go in this same pass.
    const Owner doomed = doomed_[i];
    if (const auto object = doomed.As<SceneObject>()) DestroyNow(*object);
    if (const auto component = doomed.As<Component>()) DestroyNow(*component);
  }
  doomed_.clear();
}

void Scene::DestroyNow(SceneObject& object) {
  // Disabling comes before End, while the tree is still complete.
  object.SetActive(false);
  for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
    // An earlier OnDestroy may have moved it to safety.
    if (component->Object().IsBelow(object)) component->End();
  }
  // Needs a parent, so the holders themselves cannot be destroyed this way.
  std::erase(object.parent_->children_, &object);
  delete &object;
}

void Scene::DestroyNow(Component& component) {
  // Must come before the erase, which frees the component and leaves the reference dangling.
  component.End();
  std::erase_if(component.Object().components_, [&](const auto& held) { return held.get() == &component; });
}

void Scene::Load(const std::string& name) {
  // The new scene is built before Enter runs, so if building throws, the current scene stays as it
  // was.
  Enter(name, BuildScene(name));
}

Ref<SceneLoad> Scene::LoadAsync(const std::string& name) {
  SceneLoad& load = *loads_.emplace_back(std::make_unique<SceneLoad>());
  load.name = name;
  return load;
}

// One frame reads and builds, the next one swaps the scenes.
void Scene::AdvanceLoad() {
  constexpr float kProgressWhenBuilt = 0.9f;
  if (loads_.empty()) return;
  std::unique_ptr<SceneLoad> load = std::move(loads_.front());
  // Taken off the queue before any work, so a load whose building throws is dropped instead of
  // being tried again each frame.
  loads_.erase(loads_.begin());
  if (load->built_) {
    load->progress = 1;
    Enter(load->name, *load->built_);
    return load->onCompleted();
  }
  load->built_ = BuildScene(load->name);
  load->progress = kProgressWhenBuilt;
  // Back to the front, so the next call finishes this load before it begins another.
  loads_.insert(loads_.begin(), std::move(load));
}

void Scene::Enter(const std::string& name, SceneObject& built) {
  for (SceneObject* root : Roots()) {
    if (!root->isKept_) root->Destroy();
  }
  // Clears the old roots now instead of waiting for the destroy phase, so old and new objects
  // never share the world.
  DestroyDoomed();

  name_ = name;
  std::vector<Ref<Component>> arrived;
  // MoveUnder takes the root out of `built`, so the next one becomes child 0 and the order is
  // kept.
  while (built.ChildCount() > 0) {
    SceneObject& root = built.Child(0);
    root.MoveUnder(world_);
    root.CollectActiveChanges(arrived);
  }
  DestroyNow(built);
  // Waits until all roots have moved, so that a component told of its new state finds the whole
  // scene in place.
  for (const Ref<Component>& component : arrived) component->Refresh();
  Guarded(onActiveSceneChanged);
  Guarded(onSceneLoaded);
}

// Everything is disabled before anything is destroyed, so that no step of the farewell finds a gap.
void Scene::Shutdown() {
  world_.isActive_ = false;
  // Walks a copy, as handlers may add or remove roots meanwhile.
  for (SceneObject* root : std::vector(world_.children_)) root->RefreshActive();
  // Each DestroyNow shortens the list, and the condition is read anew, so objects created during
  // the farewell go too. Templates go last, after the world and the workbench.
  for (SceneObject* holder : {&world_, &workbench_, &templates_}) {
    while (holder->ChildCount() > 0) DestroyNow(*holder->children_.back());
  }
}

}  // namespace edgewise
