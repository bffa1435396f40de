#pragma once

#include "core/singletons/singleton_mono.h"
#include "game/effects/pool_object.h"

namespace edgewise {

/// The chest keys that opponents drop. Showing one adds it to the player's keys, which the level's result
/// saves.
class KeyGachaPool final : public SingletonMono<KeyGachaPool> {
 public:
  /// Reserves a hidden key for this level.
  Ref<SceneObject> GetKeyFromPool();
  /// Drops the reserved key, if there is one, above `pos`.
  void ShowKey(Vec3 pos);
  /// Drops another key, and hands it back.
  void ShowKey(Vec3 pos, Ref<SceneObject>& keyObj);
  Ref<SceneObject> CurrentKey() const { return currentKey; }
  void ResetPool();

  Ref<SceneObject> keyModel;
  PoolObject keyPool;

 private:
  void OnCreate() override;

  Ref<SceneObject> currentKey;

  EDGEWISE_FIELDS(KeyGachaPool, (SingletonMono<KeyGachaPool>), keyModel)
};

}  // namespace edgewise
