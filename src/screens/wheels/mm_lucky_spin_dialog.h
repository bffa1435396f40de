#pragma once

#include "screens/wheels/wheel_dialog.h"

namespace edgewise {

/// "MMLuckySpin", the free-spin wheel: one spin is free every few hours, and meanwhile any number can be had
/// for advertisements. The controller opens it, over whatever is going on, when the wait is over.
class MMLuckySpinDialog final : public WheelDialog {
 public:
  void RefeshTotalSpin() override;
  /// Takes the free spin, if it is waiting.
  void Spin();
  void BtnAdsHandle();
  void BtnCloseHandle();

  /// Its parent shows only during the wait.
  Ref<Text> txtTimer;

 private:
  void OnWillShow(const ViewParams& params) override;
  void OnWillHide() override;
  void OnSpinDone(SlotSpinItem& slot) override { OfferToDouble(slot); }
  void RestartTimeRoutine();
  Routine ShowTimeLeft();

  RoutineHandle timeRoutine;

  EDGEWISE_FIELDS(MMLuckySpinDialog, (WheelDialog), txtTimer)
};

}  // namespace edgewise
