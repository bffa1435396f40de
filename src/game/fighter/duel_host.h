#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/config/game_config.h"

namespace edgewise {

/// What fighters ask of whoever runs their duel. Fighters that are only on show need none.
class DuelHost {
 public:
  /// Where the user stopped the power bar last, and the hits that it gave.
  struct Tap {
    float power = 1;
    int totalHit = 5;
  };

  /// Makes `host` the one that fighters turn to, for as long as `owner` lives.
  static void Install(Owner owner, DuelHost& host);
  /// Throws when there is none.
  static DuelHost& Current();

  /// The hero has walked onto the stage, and the first turn is theirs.
  virtual void OnStageReached() = 0;
  virtual void ActiveTurn(PlayerPos pos) = 0;
  virtual void ShowPowerBar() = 0;
  virtual void HideCombHitCount() = 0;

  virtual void FocusCam(PlayerPos pos) = 0;
  virtual void ShakeCamera(float strength, float duration) = 0;
  virtual bool IsPlayerVisisble(const SceneObject& object) = 0;

  virtual bool IsBossLevel() const = 0;
  virtual bool IsMiniGameLevel() const = 0;
  virtual Tap LastTap() const = 0;
  /// The knock-out finishers.
  virtual const std::vector<const AnimData*>& GetLastHitAnimList() = 0;

 protected:
  ~DuelHost() = default;
};

}  // namespace edgewise
