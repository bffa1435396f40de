/*
 * Hands out copies of template objects and takes them back for reuse. A request first drops dead
 * copies, then fills the pool if it is empty, and hands one copy over; a return parks the object,
 * inactive, under its template's container. A template's number ties its pool to its container.
 */
#include "core/pools/pool_system.h"

#include "core/helpers/list_ext.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(PoolSystem)

SceneObject& PoolSystem::RequireObject(SceneObject& source, bool active) {
  PoolSystem& self = *Ins();
  std::vector<Ref<SceneObject>>& pool = self.GetPool(self.IdOf(source));
  // A copy goes when its root is destroyed, so a doomed root rules it out too.
  std::erase_if(pool, [](const Ref<SceneObject>& copy) {
    return !copy || copy->IsDoomed() || copy->Root().IsDoomed();
  });
  // The new copies land in `pool` itself: a std::map keeps references to its values valid while
  // others are added.
  if (pool.empty()) self._CreatePool(source, sizePreload);
  SceneObject& copy = *ListExt::Shift(pool);
  copy.SetActive(active);
  return copy;
}

void PoolSystem::ReturnObject(SceneObject& source, SceneObject& returnedObject) {
  PoolSystem& self = *Ins();
  SceneObject& container = self.ContainerOf(source);
  const int id = self.IdOf(source);
  if (!self.pools.contains(id)) return log::Info("Object with Id: {} does not have pool", id);
  returnedObject.SetParent(container);
  returnedObject.SetActive(false);
  // Listed twice, one object could be lent to two borrowers.
  if (std::ranges::count(self.GetPool(id), Ref(returnedObject)) == 0)
    self.GetPool(id).emplace_back(returnedObject);
}

void PoolSystem::ReleasePool(SceneObject& source) {
  if (const Ref<PoolSystem> self = Ins()) self->_ReleasePool(source);
}

void PoolSystem::ClearPool(SceneObject& source) {
  if (const Ref<PoolSystem> self = Ins()) self->_ClearPool(source);
}

int PoolSystem::IdOf(SceneObject& source) {
  if (std::ranges::count(sources_, Ref(source)) == 0) sources_.emplace_back(source);
  // Templates are not removed from the list, as the position is the number: the first is 0, the
  // next 1.
  return static_cast<int>(std::ranges::find(sources_, Ref(source)) - sources_.begin());
}

SceneObject& PoolSystem::GetContainer(int uniqueId, const std::string& name) {
  Ref<SceneObject>& container = containers[uniqueId];
  if (!container || container->IsDoomed() || container->Root().IsDoomed())
    container = Scene::Create(name, GetPoolContainer());
  return *container;
}

SceneObject& PoolSystem::GetPoolContainer() {
  if (!poolsContainer || poolsContainer->IsDoomed()) poolsContainer = Scene::Create("Pools");
  return *poolsContainer;
}

void PoolSystem::_CreatePool(SceneObject& source, int size) {
  for (int i = 0; i < size; ++i) {
    SceneObject& copy = Instantiate(source, ContainerOf(source));
    copy.SetActive(false);
    GetPool(IdOf(source)).emplace_back(copy);
  }
}

void PoolSystem::_ReleasePool(SceneObject& source) {
  for (const Ref<SceneObject>& copy : GetPool(IdOf(source))) {
    if (copy) copy->Destroy();
  }
  pools.erase(IdOf(source));
}

void PoolSystem::_ClearPool(SceneObject& source) {
  // The emptied entry stays, so ReturnObject still takes lent copies back; after _ReleasePool it
  // would find no pool.
  if (pools.contains(IdOf(source))) GetPool(IdOf(source)).clear();
}

}  // namespace edgewise
