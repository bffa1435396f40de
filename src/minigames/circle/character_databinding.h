#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace edgewise {

class CharacterControl;

/// Between the circle battle's hero and its animator: it sets the triggers and takes the clips' events.
class CharacterDatabinding final : public Component {
 public:
  /// Combos count from 0, their triggers from 1.
  void PlayAttack(int combo);
  void PlayHit(int combo);
  void SetIsDead(bool isDead);

  // The clips' events.
  void Hit();
  void IgnoreCallEvent() { ignoreEvent = true; }
  void PlaySound() {}

  Ref<Animator> anim;
  Ref<CharacterControl> characterControl;
  bool ignoreEvent = false;
  std::vector<int> stringToHashCombo, stringToHashGetHit;

 private:
  static constexpr AnimatorKey KEY_DEAD{"IsDead"}, DEAD{"Dead"};

  void OnCreate() override;

  EDGEWISE_FIELDS(CharacterDatabinding, (Component), anim, ignoreEvent)
};

}  // namespace edgewise
