#pragma once

#include <string>

#include "engine/base/engine.h"
#include "engine/scene/component.h"

/// What the duel's controller needs from the screens and the mini-games, which lie above it.
namespace edgewise {

/// The 3D stage of the skin and evolution screens.
class SkinStage : public Component {
 public:
  virtual void ShowSkin() = 0;
  virtual void ShowSkinDoneAfter() = 0;
  virtual void ShowModel() = 0;
  virtual void EvolDone() = 0;
  virtual void Hide() = 0;

  EDGEWISE_FIELDS(SkinStage, (Component))
};

/// The caption that counts a combo's hits.
class ComboCaption : public Component {
 public:
  virtual void FirstHit() = 0;
  virtual void ShowHitCount(int hit) = 0;

  EDGEWISE_FIELDS(ComboCaption, (Component))
};

/// The controller's requests to whoever listens.
struct DuelRequests {
  static constexpr const char* kFreeSpinCountdown = "MMLuckSpinCountDown";

  static DuelRequests& Current() { return Engine::Local<DuelRequests>(); }

  Signal<const std::string& /*name*/> onStopCountdown;
  /// The fruit game is over: it is to load the battle scene and then call OnSetUpNewLevel.
  Signal<> onReturnBattleScene;
};

}  // namespace edgewise
