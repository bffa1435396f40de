#pragma once

#include "core/audio/sfx_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rewards/coin_payout.h"

namespace edgewise {

/// One chest of the chest room. It only shows what the room has drawn and granted.
class GachaBoxItem final : public Component {
 public:
  void ClickOpenBox();
  /// Plays the opening, or puts the closed chest back.
  void OpenBox(bool isOpen);
  /// A chest that was opened before the app last ended.
  void ShowEmptied();
  /// The coins spring from where the chest was tapped, and fly to `payout`.
  void ShowRewardCash(std::int64_t cashReward, CoinPayout& payout);
  void ShowRewardWeapon();
  void ForceHideEffect();
  /// A grey chest takes no taps.
  void ChangeMatBox(bool isGrey);

  Signal<GachaBoxItem&> OnOpenBox;
  Ref<SceneObject> openBox, closeBox, effect, cashRewardObj;
  Ref<Text> cashRewardtxt;
  Ref<SceneObject> weaponRewardObj;
  Ref<SfxPlayer> sfxSound;
  Ref<Button> button;

 private:
  void Reveal(SceneObject& prize);

  bool isOpened = false;
  /// In screen pixels.
  Vec3 pointClick{0};

  EDGEWISE_FIELDS(GachaBoxItem, (Component), openBox, closeBox, effect, cashRewardObj, cashRewardtxt,
                  weaponRewardObj, sfxSound, button)
};

}  // namespace edgewise
