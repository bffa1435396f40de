#pragma once

#include <vector>

#include "core/audio/sfx_player.h"
#include "engine/animation/wiggle.h"
#include "engine/render/camera.h"

namespace edgewise {

/// A dropped key: it pops in and shakes until it is claimed, and then flies into its slot on the screen.
class KeyObj final : public Component {
 public:
  /// Calls back once the slot has taken it.
  void Claim(Action callback);

  Ref<SceneObject> aliveStatus, claimStatus;  ///< Shown while it waits, and while it is claimed.
  Ref<SceneObject> key;
  Ref<SceneObject> animTween;  ///< The part that flies.
  Ref<Wiggle> wiggle;
  Ref<SfxPlayer> sfxPlayer;
  Ref<Camera> mainCamera;
  std::vector<Ref<Component>> anims;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Arrive(const Action& callback);

  EDGEWISE_FIELDS(KeyObj, (Component), aliveStatus, claimStatus, key, animTween, wiggle, sfxPlayer,
                  mainCamera, anims)
};

}  // namespace edgewise
