#pragma once

#include "engine/scene/component.h"
#include "minigames/circle/attack_info.h"

namespace edgewise {

/// Tells the player where to tap. While the enemy to strike is on its side, it lights that side's pad and
/// keeps a marker on the enemy.
class SideCue final : public Component {
 public:
  SideCircle side = SideCircle::LEFT;
  Ref<SceneObject> litPad, marker;

 private:
  void OnLateUpdate() override;

  EDGEWISE_FIELDS(SideCue, (Component), side, litPad, marker)
};

}  // namespace edgewise
