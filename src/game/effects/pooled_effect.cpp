#include "game/effects/pooled_effect.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(PooledEffect, Release)

void PooledEffect::ReleaseAllBelow(SceneObject& holder) {
  for (const Ref<PooledEffect>& effect : holder.GetAllInChildren<PooledEffect>(Inactive::Include))
    effect->Release();
}

Tween PooledEffect::ReleaseAfter(float seconds) {
  timer_.Kill();
  return timer_ = After(seconds, [this] { Release(); });
}

void PooledEffect::Release() {
  KillTweens(Object());
  Object().SetActive(false);
  Object().SetParent({}, Keep::Local);
  Object().KeepAcrossScenes();
}

// One that only went out of sight with its parent is still in use, and still has to come back.
void PooledEffect::OnDisable() {
  if (!Object().IsActiveSelf()) timer_.Kill();
}

}  // namespace edgewise
