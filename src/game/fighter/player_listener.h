#pragma once

#include "game/fighter/player.h"

namespace edgewise {

/// On a fighter's model: passes its clips' events to the fighter, if the model has one above it.
class PlayerListener final : public Component {
 public:
  void Hit();
  void PlaySound();
  void IgnoreEvent() { isPowerBoot = true; }

  Ref<Player> player;
  /// It is on the boost copy, which must not hit a second time.
  bool isPowerBoot = false;

 private:
  void OnCreate() override { player = Object().GetInParents<Player>(); }

  EDGEWISE_FIELDS(PlayerListener, (Component), isPowerBoot)
};

}  // namespace edgewise
