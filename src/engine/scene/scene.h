#pragma once

#include <array>
#include <string>

#include "engine/base/engine.h"
#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace edgewise {

/// A scene on its way in. It goes stale after `onCompleted`.
class SceneLoad : public Tracked {
 public:
  std::string name;
  /// From 0 to 1.
  float progress = 0;
  Signal<> onCompleted;

 private:
  friend class Scene;
  Ref<SceneObject> built_;
};

/// All the objects of the running engine, and their life cycle.
class Scene : public Tracked {
 public:
  Scene();
  static Scene& Current() { return Engine::Local<Scene>(); }

  /// A new, active, empty object.
  static SceneObject& Create(std::string name = "Object", Ref<SceneObject> parent = {});

  /// The first such component on an active object.
  template <class T>
  static Ref<T> Find() {
    return Current().World().GetInChildren<T>();
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return Current().World().GetAllInChildren<T>(inactive);
  }
  /// The object, active or not, at a path that starts with a root's name.
  static Ref<SceneObject> FindObject(std::string_view path) { return Current().World().Find(path); }
  static Ref<SceneObject> FindWithTag(std::string_view tag);

  std::span<SceneObject* const> Roots() const { return world_.Children(); }
  int ObjectCount();
  /// The name of the scene loaded last.
  const std::string& Name() const { return name_; }

  /// Replaces every object that is not kept with those of scenes/<name>.json. All of them are created,
  /// then the two signals are raised, and only then does any start. Throws ContentError.
  void Load(const std::string& name);
  /// The same over the next frames. Loads asked for meanwhile follow in turn.
  Ref<SceneLoad> LoadAsync(const std::string& name);
  bool IsLoading() const { return !loads_.empty(); }

  Signal<> onActiveSceneChanged;
  Signal<> onSceneLoaded;

  /// The inactive holders of loaded templates and of objects that are still being put together.
  SceneObject& Templates() { return templates_; }
  SceneObject& Workbench() { return workbench_; }

 private:
  friend class Component;
  friend class SceneObject;

  SceneObject& World() { return world_; }
  void Doom(Owner objectOrComponent) { doomed_.push_back(objectOrComponent); }
  void OnRunningChanged(Component& component);
  void StartWaiting();
  void RunTick(Component::Tick tick, void (Component::*step)());
  void DestroyDoomed();
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void Broadcast(const std::function<void(Component&)>& tell);
  void AdvanceLoad();
  void Enter(const std::string& name, SceneObject& built);
  void Shutdown();

  SceneObject world_, templates_, workbench_;
  std::string name_;
  std::vector<Ref<Component>> waitingToStart_;
  std::array<Roster<Component>, Component::kTickCount> ticking_;
  std::vector<Owner> doomed_;
  std::vector<std::unique_ptr<SceneLoad>> loads_;
};

}  // namespace edgewise
