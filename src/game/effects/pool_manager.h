#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace edgewise {

/// A ring of copies of one template, handed out in turn whether or not they are still in use.
struct Pool {
  void Setup();
  /// Adds that many hidden copies to a pool that is set up.
  void Grow(int copies);
  /// The copy is sent "OnSpawned".
  SceneObject& GetObjectInstance(bool isShow = true);
  /// Sends a copy "OnDeSpawned" and hides it.
  void OnInactive(SceneObject& bl);
  /// Takes the copies back under `parent`.
  void ReturnPool();
  void Check(const ContentNode& node) const;

  std::string namePool;
  Ref<SceneObject> model;
  int maxObject = 0;
  bool hideHierarchy = false;  ///< A hint for editors.
  Ref<SceneObject> parent;

  std::vector<Ref<SceneObject>> sceneObjects;
  int indexBulle = -1;

  EDGEWISE_FIELDS(Pool, (), namePool, model, maxObject, hideHierarchy, parent)
};

/// Registers a scene's ring pools by name. They and their copies last until this manager is destroyed or
/// another one is set up.
class PoolManager final : public Component {
 public:
  static Ref<PoolManager> Instance();
  /// The object of the manager whose pools are registered.
  static Ref<SceneObject> Trans();

  /// Throws std::out_of_range for a name that is not registered.
  static Pool& GetPool(const std::string& poolName);
  /// Does nothing when the name is taken.
  static void AddNewPool(Pool newPool);
  static void ReturnAllPool();
  static SceneObject& CreateNewInstance(SceneObject& model);

  /// For those who need the pools before the first frame.
  void SetUpPool();

  std::vector<Pool> pools;
  bool isSetUp = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void BuildRegistry();

  EDGEWISE_FIELDS(PoolManager, (Component), pools, isSetUp)
};

}  // namespace edgewise
