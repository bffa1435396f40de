/*
 * Makes hidden copies of a template and lends them out. A copy's own active flag is the only
 * record of its use, so hiding it is what gives it back.
 */
#include "game/effects/pool_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace edgewise {

SceneObject& CreatePoolCopy(SceneObject& model, Ref<SceneObject> parent) {
  // Made where nothing runs, so that it makes no sound and draws no random number before its first use.
  SceneObject& holder = Scene::Create("", Scene::Current().Workbench());
  // The holder is given up at once, so the copy has to move out below.
  holder.Destroy();
  SceneObject& copy = Instantiate(model, holder);
  // Hidden before it leaves the workbench, so that it does not start running on the way out.
  copy.SetActive(false);
  copy.SetParent(parent, Keep::Local);
  copy.KeepAcrossScenes();
  return copy;
}

void PoolObject::CreatePool(Ref<SceneObject> model, int initNumber,
                            const std::function<void(SceneObject&)>& cbAfterCreateObject,
                            Ref<SceneObject> parent) {
  DestroyCopies();
  refModel = model;
  poolParent = parent;
  currentPoolCursor = 0;
  for (int i = 0; i < initNumber; ++i) {
    SceneObject& copy = *poolObjs.emplace_back(CreatePoolCopy(*model, parent));
    if (cbAfterCreateObject) cbAfterCreateObject(copy);
  }
}

SceneObject& PoolObject::GetNextObject(bool isAllowShow) {
  SceneObject& copy = FindFree();
  // A copy handed out hidden still counts as free until someone shows it.
  copy.SetActive(isAllowShow);
  return copy;
}

SceneObject& PoolObject::FindFree() {
  const int count = std::ssize(poolObjs);
  // The scan runs from the cursor to the end. With ten copies, the cursor at 3 and copies 3 and 4
  // in use, copy 5 goes out and the cursor moves to 4.
  for (int i = currentPoolCursor; i < count; ++i) {
    if (!poolObjs[i]) poolObjs[i] = CreatePoolCopy(*refModel, poolParent);
    if (poolObjs[i]->IsActiveSelf()) continue;
    // The cursor skips the last copy, which is a reserve that only a scan reaches.
    currentPoolCursor = currentPoolCursor + 1 == count - 1 ? 0 : currentPoolCursor + 1;
    return *poolObjs[i];
  }
  // Nothing from the cursor on was free: the pool grows by one, and the next scan starts at the
  // front.
  currentPoolCursor = 0;
  return *poolObjs.emplace_back(CreatePoolCopy(*refModel, poolParent));
}

void PoolObject::ReturnPool() {
  for (const Ref<SceneObject>& copy : poolObjs) {
    if (!copy) continue;
    copy->SetActive(false);
    // Without a pool parent, a copy stays where it hangs.
    if (poolParent) copy->SetParent(poolParent);
  }
}

void PoolObject::DestroyCopies() {
  for (const Ref<SceneObject>& copy : std::exchange(poolObjs, {})) {
    if (copy) copy->Destroy();
  }
}

}  // namespace edgewise
