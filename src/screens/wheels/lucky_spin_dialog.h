#pragma once

#include "screens/wheels/wheel_dialog.h"

namespace edgewise {

/// "LuckySpin", the wheel of the star meter's milestones: one free spin and one for an advertisement, with
/// the hero's next shield as the top reward. A showing lasts through the new-weapon dialog, and raises
/// `onEndSpin` once, when it ends. Each showing is the wheel of the meter's next milestone: its first spin
/// claims that milestone and counts the showing, in the write that books the spin's prize.
class LuckySpinDialog final : public WheelDialog {
 public:
  void Show(const ViewParams& params) override;
  void RefeshTotalSpin() override;
  void Spin();
  void BtnAdsHandle();
  void btnCloseHandle();

  /// The frame that presents the next shield.
  Ref<SceneObject> slotTop;

 private:
  static constexpr int kSpinsPerShowing = 2;

  void OnWillShow(const ViewParams& params) override;
  void BeginShowing();
  const std::vector<SlotSpinRatio>& GetCurrentLuckyRatioRate(bool& usesOpenRatio) const;
  void SetUp(const std::vector<SlotSpinRatio>& rate);
  SlotSpinItem& TopSlot() const;
  void PresentTopReward();
  const SlotSpinRatio& CoinRow() const;

  SlotSpinItem& ChooseItemReward() override;
  void OnSpinDone(SlotSpinItem& slot) override;
  void WinShield();
  void OnCoinsCounted() override;

  /// The wheel is to come back from the new-weapon dialog.
  bool isContinueSpin = false;
  int totalSpin = kSpinsPerShowing;
  std::vector<SlotSpinRatio> luckySpinRate;
  bool isUseOpenRatio = false;
  int timesSpin = 1;
  /// The number of this showing, stored with its first spin; it chooses the table.
  int showing_ = 1;

  EDGEWISE_FIELDS(LuckySpinDialog, (WheelDialog), slotTop)
};

}  // namespace edgewise
