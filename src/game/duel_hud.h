#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace edgewise {

/// What the duel asks of the in-game view, which implements it.
class DuelHud {
 public:
  static constexpr const char* kViewName = "InGame";

  /// Null until that view has first been shown.
  static DuelHud* Find();

  virtual void OnReachNextLevel() = 0;
  virtual void SetFocusingMe(bool isFocusing) = 0;
  /// The banner of the opponent preview.
  virtual void ShowChallenge() = 0;
  /// The world point to which a key flies, and the pulse of its slot once it is there.
  virtual Vec3 GetPositionKey() = 0;
  virtual void AnimKey(Action callback) = 0;
  /// The stars that the won duel has earned, settled once, so that the win can store them with the level.
  virtual int SettleStars() = 0;

 protected:
  ~DuelHud() = default;
};

}  // namespace edgewise
