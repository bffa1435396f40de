#pragma once

#include "engine/scene/scene.h"

namespace edgewise {

namespace detail {
void WarnSingletonIsGone(const std::type_info& type);
void ReportTwoSingletons();

/// Stores the new component in `instance` before its creation step runs, which may already ask for it.
template <class T>
void CreateSingleton(std::string objectName, Ref<T>& instance) {
  SceneObject& object = Scene::Create(std::move(objectName));
  object.SetActive(false);
  instance = object.Add<T>();
  object.SetActive(true);
}
}  // namespace detail

/// A component that exists once for the whole run. A subclass with a public `Init()` has it called when
/// the instance is first asked for.
template <class T>
class SingletonMono : public Component {
 public:
  /// The instance that a scene brought, or else a new one. Empty for good once any T has been destroyed.
  static Ref<T> Ins() {
    State& state = Engine::Local<State>();
    if (state.applicationIsQuitting) {
      detail::WarnSingletonIsGone(typeid(T));
      return {};
    }
    if (!state._instance) FindOrCreate(state._instance);
    return state._instance;
  }

 protected:
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void OnDestroy() override { Engine::Local<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> _instance;
    bool applicationIsQuitting = false;
  };

  static void FindOrCreate(Ref<T>& instance) {
    const std::vector<Ref<T>> found = Scene::FindAll<T>();
    if (found.empty()) {
      detail::CreateSingleton("(singleton) " + TypeName(typeid(T)), instance);
    } else {
      instance = found.front();
      if (found.size() > 1) return detail::ReportTwoSingletons();
    }
    if constexpr (requires { instance->Init(); }) instance->Init();
    instance->Object().KeepAcrossScenes();
  }

  EDGEWISE_FIELDS(SingletonMono, (Component))
};

/// A component that exists once in a scene, and ends with it.
template <class T>
class SingletonClass : public Component {
 public:
  static Ref<T> Ins() {
    Ref<T>& instance = Engine::Local<State>().instance;
    if (!instance) instance = Scene::Find<T>();
    if (!instance) detail::CreateSingleton(TypeName(typeid(T)), instance);
    return instance;
  }
  static bool Exists() { return bool(Engine::Local<State>().instance); }
  /// Forgets the instance.
  void Reset() { Engine::Local<State>().instance = {}; }

 private:
  struct State {
    Ref<T> instance;
  };

  EDGEWISE_FIELDS(SingletonClass, (Component))
};

/// Keeps its object across scene loads.
class DontDestroy final : public Component {
  void OnCreate() override { Object().KeepAcrossScenes(); }

  EDGEWISE_FIELDS(DontDestroy, (Component))
};

}  // namespace edgewise
