/*
 * Holds the ring pools in one shared registry, outside the manager components. A manager's `pools`
 * are only the recipes: BuildRegistry clears the registry and adds a copy of each, and GetPool
 * hands out those copies. `instance` is the manager last created or set up, while `trans` is the
 * object whose pools are registered.
 */
#include "game/effects/pool_manager.h"

#include <map>

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/effects/pool_object.h"

namespace edgewise {
namespace {

struct Registry {
  void Clear() {
    // The map is emptied before any copy is destroyed. The copies outlive scene loads, so they
    // have to be destroyed by hand.
    for (const auto& [name, pool] : std::exchange(dicPools, {})) {
      for (const Ref<SceneObject>& copy : pool.sceneObjects) {
        if (copy) copy->Destroy();
      }
    }
  }

  std::map<std::string, Pool> dicPools;
  Ref<PoolManager> instance;
  Ref<SceneObject> trans;
};

Registry& TheRegistry() {
  return Engine::Local<Registry>();
}

}  // namespace

EDGEWISE_COMPONENT(PoolManager)

void Pool::Check(const ContentNode& node) const {
  if (namePool.empty() || maxObject < 1) node.Fail("a pool needs a name and at least one copy");
}

// Only missing copies are made, so a second call adds nothing.
void Pool::Setup() {
  while (std::ssize(sceneObjects) < maxObject) sceneObjects.emplace_back(CreatePoolCopy(*model, parent));
}

void Pool::Grow(int copies) {
  maxObject += copies;
  Setup();
}

SceneObject& Pool::GetObjectInstance(bool isShow) {
  // The index starts at -1, so three copies go out as 0, 1, 2, 0. A copy still on show is taken
  // again.
  indexBulle = indexBulle + 1 < maxObject ? indexBulle + 1 : 0;
  Ref<SceneObject>& copy = sceneObjects.at(indexBulle);
  if (!copy) copy = CreatePoolCopy(*model, parent);
  copy->SetActive(isShow);
  copy->SendMessage("OnSpawned");
  return *copy;
}

void Pool::OnInactive(SceneObject& bl) {
  bl.SendMessage("OnDeSpawned");
  bl.SetActive(false);
}

// The copies are not hidden, and the ring does not start over.
void Pool::ReturnPool() {
  for (const Ref<SceneObject>& copy : sceneObjects) {
    if (copy) copy->SetParent(parent);
  }
}

Ref<PoolManager> PoolManager::Instance() {
  return TheRegistry().instance;
}

Ref<SceneObject> PoolManager::Trans() {
  return TheRegistry().trans;
}

Pool& PoolManager::GetPool(const std::string& poolName) {
  const auto found = TheRegistry().dicPools.find(poolName);
  if (found == TheRegistry().dicPools.end()) throw std::out_of_range("no pool is named " + poolName);
  return found->second;
}

void PoolManager::AddNewPool(Pool newPool) {
  // The registered copy is the one set up, not the argument.
  const auto [entry, isNew] = TheRegistry().dicPools.try_emplace(newPool.namePool, newPool);
  if (isNew) entry->second.Setup();
}

void PoolManager::ReturnAllPool() {
  for (auto& [name, pool] : TheRegistry().dicPools) pool.ReturnPool();
}

SceneObject& PoolManager::CreateNewInstance(SceneObject& model) {
  SceneObject& copy = CreatePoolCopy(model);
  // The copy belongs to no pool, so clearing the registry leaves it alive.
  copy.SetActive(model.IsActiveSelf());
  return copy;
}

void PoolManager::SetUpPool() {
  // Keeps OnStart from building again, which would destroy copies already handed out.
  isSetUp = true;
  TheRegistry().instance = this;
  BuildRegistry();
}

void PoolManager::OnCreate() {
  TheRegistry().instance = this;
}

void PoolManager::OnStart() {
  if (!isSetUp) BuildRegistry();
}

void PoolManager::OnDestroy() {
  // A manager whose pools were replaced must not clear those of its successor.
  if (Trans() == Object()) TheRegistry().Clear();
}

void PoolManager::BuildRegistry() {
  Registry& registry = TheRegistry();
  registry.Clear();
  registry.trans = Object();
  for (const Pool& pool : pools) {
    // AddNewPool would silently skip the second pool of that name.
    if (registry.dicPools.contains(pool.namePool))
      throw std::invalid_argument("two pools are named " + pool.namePool);
    AddNewPool(pool);
  }
}

}  // namespace edgewise
