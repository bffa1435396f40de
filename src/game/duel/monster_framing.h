#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Changes how the duel is shown while the opponent is a monster, which is twice a fighter's size. It holds
/// the other values for its own object.
class MonsterFraming : public Component {
 public:
  void SetForMonster(bool isMonster) {
    if (std::exchange(isForMonster_, isMonster) != isMonster) Swap();
  }

 private:
  /// Exchanges its values with those in use.
  virtual void Swap() = 0;

  bool isForMonster_ = false;

  EDGEWISE_FIELDS(MonsterFraming, (Component))
};

/// For a virtual camera.
class MonsterShot final : public MonsterFraming {
  void Swap() override;

  Vec3 followOffset{}, lookOffset{};

  EDGEWISE_FIELDS(MonsterShot, (MonsterFraming), followOffset, lookOffset)
};

/// For the object's local place and size.
class MonsterPlacement final : public MonsterFraming {
  void Swap() override;

  Vec3 position{}, scale{1};

  EDGEWISE_FIELDS(MonsterPlacement, (MonsterFraming), position, scale)
};

}  // namespace edgewise
