#pragma once

#include "core/views/base_view.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "screens/rewards/ad_ticket.h"
#include "screens/rewards/coin_payout.h"
#include "screens/wheels/slot_spin_item.h"
#include "screens/wheels/wheel_odds.h"

namespace edgewise {

/// What the two lucky wheels share. A spin draws its slot, turns onto it, offers to double the prize and
/// pays; from the draw to the last coin the wheel is busy, and takes no orders.
class WheelDialog : public Dialog {
 public:
  /// Shows the buttons that suit the spins at hand.
  virtual void RefeshTotalSpin() = 0;
  void Check(const ContentNode& node) const;

  float roundSpin = 0;
  /// Degrees a second, on average.
  float speedSpin = 0;
  float anglePadding = 0;
  std::vector<float> eulerAngleSpinPart;
  Ref<Button> btnSpin;
  Ref<SceneObject> circleSpin, slotTemplate, adsField;
  /// The way out.
  Ref<SceneObject> noThanks;
  /// Flicked by each peg that passes.
  Ref<SceneObject> pointer;
  Ref<ParticleSystem> stopBurst;
  Ref<SfxPlayer> sound;
  Ref<CoinPayout> payout;

  /// In the order of `eulerAngleSpinPart`.
  std::vector<Ref<SlotSpinItem>> slotSpinItems;
  /// The slot won by the last spin.
  Ref<SlotSpinItem> itemChoose;

 protected:
  /// Puts the wheel upright, and builds its slots the first time.
  void ResetWheel(bool hasTopSlot);
  void FillSlots(const std::vector<SlotSpinRatio>& rate);
  bool IsBusy() const { return isRotating || isPaying_; }
  bool TakesOrders() { return !IsBusy() && UIElement().IsVisible(); }

  /// Draws from `ratios`, and gives the first slot of the kind drawn.
  virtual SlotSpinItem& ChooseItemReward();
  /// Books the slot's prize, saving the record with whatever the spin cost in it, and turns onto the slot.
  void SpinRotate(SlotSpinItem& slot);
  virtual void OnSpinDone(SlotSpinItem& slot) = 0;
  void OfferToDouble(const SlotSpinItem& slot);
  /// Pays the prize of the last spin, and forgets that it is owed, in one write.
  void PayBooked(int factor);
  virtual void OnCoinsCounted() {}
  /// Hides the dialog, and lets every coin counter catch up.
  void Leave();

  WheelOdds ratios;
  AdTicket ad_;
  bool isInit = false;

 private:
  void OnAppQuit() override;
  void SpinHaptic(float value);
  void PassPegs(float angle);
  void OnStopped();
  void ClaimReward(int factor);
  void FinishPaying();

  bool isRotating = false;
  bool isPaying_ = false, isUnclaimed_ = false;
  Tween spinTween;
  int spinLastPoint = 0;
  int lastPeg_ = 0;
  float lastAngle_ = 0;

  EDGEWISE_FIELDS(WheelDialog, (Dialog), roundSpin, speedSpin, anglePadding, eulerAngleSpinPart, btnSpin,
                  circleSpin, slotTemplate, adsField, noThanks, pointer, stopBurst, sound, payout)
};

}  // namespace edgewise
