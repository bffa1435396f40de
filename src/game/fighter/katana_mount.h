#pragma once

#include "engine/scene/templates.h"

namespace edgewise {

/// Puts a copy of a katana into a fighter's fist. The models' anchors are set back by as much as it is moved.
inline SceneObject& MountKatana(SceneObject& katanaTemplate, Ref<SceneObject> anchor) {
  constexpr Vec3 kPosition{-0.01f, 0.069f, 0.026f}, kAngles{186.8f, -90, 90};
  constexpr float kScale = 1.3f;
  SceneObject& katana = Instantiate(katanaTemplate, anchor);
  katana.SetLocalPosition(kPosition);
  katana.SetLocalEuler(kAngles);
  katana.SetLocalScale(kScale);
  return katana;
}

}  // namespace edgewise
