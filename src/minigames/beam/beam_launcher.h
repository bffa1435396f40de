#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Starts a beam game when its scene has loaded, with the player's own hero.
class BeamLauncher final : public Component {
 public:
  /// The template that holds the MiniGameManager. It is made once, and outlives the scene.
  Ref<SceneObject> game;

 private:
  void OnStart() override;

  EDGEWISE_FIELDS(BeamLauncher, (Component), game)
};

}  // namespace edgewise
