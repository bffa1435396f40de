#pragma once

#include <map>

#include "core/singletons/singleton_mono.h"

namespace edgewise {

/// Lends copies of templates and takes them back. The copies wait under the scene's root "Pools"; those
/// that a scene load destroyed are never handed out.
class PoolSystem final : public SingletonMono<PoolSystem> {
 public:
  /// How many copies an empty pool makes at once.
  static constexpr int sizePreload = 5;

  static SceneObject& RequireObject(SceneObject& source, bool active);
  static void ReturnObject(SceneObject& source, SceneObject& returnedObject);
  /// Destroys the waiting copies and forgets the pool.
  static void ReleasePool(SceneObject& source);
  /// Forgets the waiting copies without destroying them.
  static void ClearPool(SceneObject& source);

  template <std::derived_from<Component> T>
  static T& RequireObject(T& source, bool activateObject) {
    return *RequireObject(source.Object(), activateObject).template Get<T>();
  }
  static void ReturnObject(Component& source, Component& returned) {
    ReturnObject(source.Object(), returned.Object());
  }
  static void ReleasePool(Component& source) { ReleasePool(source.Object()); }
  static void ClearPool(Component& source) { ClearPool(source.Object()); }

  /// The number that a template's pool goes by.
  int IdOf(SceneObject& source);
  std::vector<Ref<SceneObject>>& GetPool(int uniqueId) { return pools[uniqueId]; }
  SceneObject& GetContainer(int uniqueId, const std::string& name);
  SceneObject& GetPoolContainer();

  void _CreatePool(SceneObject& source, int size);
  void _ReleasePool(SceneObject& source);
  void _ClearPool(SceneObject& source);

  bool hideObjectsInHierarchy = false;

 private:
  SceneObject& ContainerOf(SceneObject& source) { return GetContainer(IdOf(source), source.name + "s"); }

  std::vector<Ref<SceneObject>> sources_;
  std::map<int, std::vector<Ref<SceneObject>>> pools;
  std::map<int, Ref<SceneObject>> containers;
  Ref<SceneObject> poolsContainer;

  EDGEWISE_FIELDS(PoolSystem, (SingletonMono<PoolSystem>), hideObjectsInHierarchy)
};

}  // namespace edgewise
