#pragma once

#include <vector>

#include "core/singletons/singleton_mono.h"
#include "engine/physics/collider.h"
#include "game/effects/pool_object.h"

namespace edgewise {

/// An asteroid is a pooled object with a rock as its child. A hit hides only the rock, so the pool does not
/// hand out an asteroid that a box or a chain still holds.
namespace asteroid {

/// Whole again, at a random point of the volume.
void ShowWithin(SceneObject& asteroid, const Bounds& volume);
void HideRock(SceneObject& asteroid);
void Tint(SceneObject& asteroid, Color color);

}  // namespace asteroid

/// On an asteroid's rock: tells the beam that touches it, and hides.
class AsteriodCollisionTrigger final : public Component {
  void OnCreate() override;
  void OnTriggerEnter(Collider& other);

  EDGEWISE_FIELDS(AsteriodCollisionTrigger, (Component))
};

/// Copies of every kind of asteroid. They stand below its object, and sleep when that does.
class AsteriolPoolManager final : public SingletonMono<AsteriolPoolManager> {
 public:
  /// Only the first call does anything.
  void InitPool();
  /// Of a random kind, and active.
  SceneObject& GetAFreeAsteriod();

  std::vector<Ref<SceneObject>> asteriodModels;

 private:
  void OnStart() override { InitPool(); }

  std::vector<PoolObject> asteriodPool;
  bool isInitPool = false;

  EDGEWISE_FIELDS(AsteriolPoolManager, (SingletonMono<AsteriolPoolManager>), asteriodModels)
};

}  // namespace edgewise
