#pragma once

#include "core/records/observer.h"
#include "engine/ui/text.h"
#include "game/config/prize_config.h"

namespace edgewise {

/// The badge of a boost button: how many the player holds, or the offer of one for an advertisement.
class BootItem final : public Component, public IObserver {
 public:
  void UpdateUI();
  /// Takes one from the player's stock, if there is one.
  bool TrySpend();

  SlotSpinType type = SlotSpinType::POWER_BOOST;
  /// Its parent is the badge.
  Ref<Text> amountTxt;
  Ref<SceneObject> adsObj;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }
  /// A wheel can add to the stock while the button is showing.
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

  EDGEWISE_FIELDS(BootItem, (Component), type, amountTxt, adsObj)
};

}  // namespace edgewise
