/*
 * Shows, hides and tints asteroids, supplies them from pools and reports the beam's hits. A rock
 * can be hidden in two ways, by its first child in HideRock or as a whole after a hit, and
 * ShowWithin undoes both. The pools are filled on the first request.
 */
#include "minigames/beam/asteroids.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "minigames/beam/nova_projectile.h"

namespace edgewise {

EDGEWISE_COMPONENT(AsteriodCollisionTrigger)
EDGEWISE_COMPONENT(AsteriolPoolManager)

void asteroid::ShowWithin(SceneObject& asteroid, const Bounds& volume) {
  constexpr float kGrowTime = 0.3f, kSmallest = 0.75f, kLargest = 1.3f;
  Vec3 point{};
  // One draw per axis spreads the rocks evenly through the volume.
  for (int axis = 0; axis < 3; ++axis) point[axis] = Random().Float(volume.min[axis], volume.max[axis]);
  asteroid.SetActive(true);
  asteroid.SetPosition(point);
  asteroid.Child(0).SetActive(true);
  // It may appear within sight.
  KillTweens(asteroid);
  // Earlier tweens are ended before this, or one of them could go on driving the scale.
  asteroid.SetLocalScale(0);
  ScaleTo(asteroid, Random().Float(kSmallest, kLargest), kGrowTime);
}

void asteroid::HideRock(SceneObject& asteroid) {
  asteroid.Child(0).SetActive(false);
}

void asteroid::Tint(SceneObject& asteroid, Color color) {
  // Inactive children are included, so a rock that HideRock has hidden is tinted as well.
  for (const Ref<MeshRenderer>& renderer : asteroid.GetAllInChildren<MeshRenderer>(Inactive::Include))
    renderer->OwnMaterial().SetColor("_Color", color);
}

void AsteriodCollisionTrigger::OnCreate() {
  Get<Collider>()->onTriggerEnter.Add(this, &AsteriodCollisionTrigger::OnTriggerEnter);
}

void AsteriodCollisionTrigger::OnTriggerEnter(Collider& other) {
  constexpr int kDamage = 100;
  const Ref<NovaProjectile> beam = NovaProjectile::Of(other);
  if (!beam) return;
  // Hidden first: the hit may lay a new chain, and that may take this very asteroid.
  Object().SetActive(false);
  beam->OnHitAsteriod(kDamage, Object().Position());
}

void AsteriolPoolManager::InitPool() {
  constexpr int kCopies = 40;
  // Later calls return here, so the pools are built once.
  if (std::exchange(isInitPool, true)) return;
  // One pool of 40 copies per model: three models make 120 rocks.
  for (const Ref<SceneObject>& model : asteriodModels)
    asteriodPool.emplace_back().CreatePool(model, kCopies, {}, Object());
}

SceneObject& AsteriolPoolManager::GetAFreeAsteriod() {
  InitPool();
  // Picking the pool first gives each model the same chance.
  return Random().Pick(asteriodPool).GetNextObject();
}

}  // namespace edgewise
