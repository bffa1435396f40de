/*
 * Keeps a list of copies and a cursor for each template, keyed by the template's address. ShowFx
 * finds the template by name, takes a free copy, places and restarts it, and lets PooledEffect
 * hide it later, which makes it free again.
 */
#include "game/effects/particle_effect_manager.h"

#include "engine/base/fault.h"
#include "engine/scene/register.h"
#include "game/effects/pool_object.h"
#include "game/effects/pooled_effect.h"

namespace edgewise {
namespace {

Ref<ParticleSystem> CreateCopy(ParticleSystem& source) {
  return CreatePoolCopy(source.Object()).Get<ParticleSystem>();
}

}  // namespace

EDGEWISE_COMPONENT(ParticleEffectManager)

void ParticleEffectManager::Check(const ContentNode& node) const {
  if (particlesPoolCount.size() != particlesToPreload.size())
    node.Fail("particlesPoolCount needs one count for each of particlesToPreload");
}

void ParticleEffectManager::Preload() {
  // Both OnStart and ShowFx come here, so an effect may be asked for before the first start; the
  // flag keeps the copies from being made twice.
  if (std::exchange(allObjectsLoaded, true)) return;
  for (std::size_t i = 0; i < particlesToPreload.size(); ++i)
    addObjectToPool(*particlesToPreload[i], particlesPoolCount[i]);
}

void ParticleEffectManager::addObjectToPool(ParticleSystem& source, int count) {
  // The cursor's entry marks the template as known, even with a count of 0. Preloading it again
  // adds copies and leaves the cursor alone.
  poolCursors.try_emplace(&source, 0);
  for (int i = 0; i < count; ++i) instantiatedObjects[&source].push_back(CreateCopy(source));
}

Ref<ParticleSystem> ParticleEffectManager::GetNextObject(ParticleSystem& source, bool activate) {
  if (!poolCursors.contains(&source)) return {};
  std::vector<Ref<ParticleSystem>>& copies = instantiatedObjects[&source];
  std::size_t& cursor = poolCursors[&source];
  // Copies that were destroyed from outside leave empty handles. Dropping them shortens the list,
  // which is why the cursor is clamped below.
  std::erase(copies, Ref<ParticleSystem>());

  const auto isFree = [](const Ref<ParticleSystem>& copy) { return !copy->Object().IsActiveSelf(); };
  const auto found = std::find_if(copies.begin() + std::min(cursor, copies.size()), copies.end(), isFree);
  // The search does not wrap. With three copies and the cursor at 2, a free copy 2 moves it to 0;
  // a busy one leads to a fourth copy. The cursor is set first, because adding a copy can
  // invalidate `found`.
  if (found != copies.end()) cursor = (found - copies.begin() + 1) % copies.size();
  const Ref<ParticleSystem> copy = found != copies.end() ? *found : copies.emplace_back(CreateCopy(source));
  copy->Object().SetActive(activate);
  return copy;
}

Ref<ParticleSystem> ParticleEffectManager::ShowFx(const std::string& fxName, Vec3 position, float time2Live) {
  return ShowFx(fxName, {}, position, time2Live);
}

Ref<ParticleSystem> ParticleEffectManager::ShowFx(const std::string& fxName, Ref<SceneObject> parent,
                                                  Vec3 position, float time2Live) {
  Preload();
  const auto source =
      std::ranges::find(particlesToPreload, fxName, [](const auto& effect) { return effect->Object().name; });
  if (source == particlesToPreload.end()) {
    ReportFault("no effect is named " + fxName);
    return {};
  }

  const Ref<ParticleSystem> effect = GetNextObject(**source, true);
  SceneObject& object = effect->Object();
  // World rotation and position follow the parenting, which would shift them. The template's own
  // rotation is used in the world, so the parent's turn does not tilt the effect.
  object.SetParent(parent, Keep::Local);
  object.SetLocalScale((*source)->Object().LocalScale());
  object.SetRotation((*source)->Object().LocalRotation());
  object.SetPosition(position);
  effect->Restart();
  PooledEffect::Of(object).ReleaseAfter(time2Live);
  return effect;
}

}  // namespace edgewise
