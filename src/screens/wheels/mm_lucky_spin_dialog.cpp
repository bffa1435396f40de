#include "screens/wheels/mm_lucky_spin_dialog.h"

#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "screens/countdowns/free_spin_wait.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(MMLuckySpinDialog, Spin, BtnAdsHandle, BtnCloseHandle)

void MMLuckySpinDialog::OnWillShow(const ViewParams&) {
  if (IsBusy()) return;
  const std::vector<SlotSpinRatio>& table = GameConfig::Ins().mmLuckySpinConfigs.mmLuckySpinRate;
  ResetWheel(false);
  FillSlots(table);
  ratios = wheel_odds::FromTable(table);
  RefeshTotalSpin();
  GameEvent::Ins()->OnCompleteTimeMMLuckySpin.Assign(this, &MMLuckySpinDialog::RefeshTotalSpin);
  RestartTimeRoutine();
}

void MMLuckySpinDialog::OnWillHide() {
  // The dialog manager hides it once at start-up, when nothing is ready to answer the end of a wait.
  if (!isInit) return;
  DateTime& start = UserSaveData::Ins()->timeMMLuckySpinCD;
  if (start == DateTime{}) start = DateTime::UtcNow();
  free_spin_wait::Count();
}

void MMLuckySpinDialog::RefeshTotalSpin() {
  const bool isFree = UserSaveData::Ins()->isFreeSpin;
  SetShown(txtTimer->Object().Parent(), !isFree);
  SetShown(btnSpin, isFree && !IsBusy());
  SetShown(adsField, !isFree && !IsBusy());
  SetShown(noThanks, !IsBusy());
}

void MMLuckySpinDialog::RestartTimeRoutine() {
  timeRoutine.Stop();
  timeRoutine = StartRoutine(ShowTimeLeft());
}

// It keeps the countdown going itself, since the in-game screen stops it when a duel ends under the wheel.
Routine MMLuckySpinDialog::ShowTimeLeft() {
  constexpr float kRefreshTime = 1;
  do {
    free_spin_wait::Count();
    txtTimer->SetText("Available in: " + free_spin_wait::TimeLeft());
    co_await RealSeconds(kRefreshTime);
  } while (!UserSaveData::Ins()->isFreeSpin);
}

void MMLuckySpinDialog::Spin() {
  UserSaveData& save = *UserSaveData::Ins();
  if (!TakesOrders() || !save.isFreeSpin) return;
  SlotSpinItem& slot = ChooseItemReward();
  save.isFreeSpin = false;
  save.timeMMLuckySpinCD = DateTime::UtcNow();
  SpinRotate(slot);
  RestartTimeRoutine();
  RefeshTotalSpin();
}

// A free spin that has come due during the advertisement stays waiting.
void MMLuckySpinDialog::BtnAdsHandle() {
  if (TakesOrders()) ad_.Ask(this, "freespin", "freespin", [this] { SpinRotate(ChooseItemReward()); });
}

void MMLuckySpinDialog::BtnCloseHandle() {
  if (!TakesOrders()) return;
  timeRoutine.Stop();
  Leave();
}

}  // namespace edgewise
