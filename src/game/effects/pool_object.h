#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace edgewise {

/// A hidden copy of `model` that outlives scene loads, unless its parent does not.
SceneObject& CreatePoolCopy(SceneObject& model, Ref<SceneObject> parent = {});

/// Copies of one template, of which the hidden ones are free. It grows rather than run dry, and its copies
/// end with it.
class PoolObject {
 public:
  PoolObject() = default;
  PoolObject(PoolObject&&) = default;
  ~PoolObject() { DestroyCopies(); }

  /// Replaces the copies that it had.
  void CreatePool(Ref<SceneObject> model, int initNumber,
                  const std::function<void(SceneObject&)>& cbAfterCreateObject = {},
                  Ref<SceneObject> parent = {});
  SceneObject& GetNextObject(bool isAllowShow = true);
  /// Hides every copy, and takes it back under the pool's parent if there is one.
  void ReturnPool();

  std::vector<Ref<SceneObject>> poolObjs;
  int currentPoolCursor = 0;
  Ref<SceneObject> refModel, poolParent;

 private:
  SceneObject& FindFree();
  void DestroyCopies();
};

}  // namespace edgewise
