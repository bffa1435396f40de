/*
 * Runs a showing of two spins, the first free and the second for an ad. OnWillShow sets up the
 * table and slots, or resumes a showing that a shield win interrupted. Spin draws a slot and
 * updates the record before SpinRotate books the prize; OnSpinDone then grants a shield at once or
 * offers another prize for doubling. totalSpin decides which buttons show and closes the wheel at
 * zero.
 */
#include "screens/wheels/lucky_spin_dialog.h"

#include "core/records/local_data.h"
#include "engine/audio/sound_database.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/wheel_prize.h"
#include "platform/log.h"
#include "screens/rewards/prize_rules.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

Ref<SceneObject> NextShield() {
  return prize_rules::NextModel(GameConfig::Ins().MainPlayer().subWeaponType,
                                UserSaveData::Ins()->currentIndexSubWeapon);
}

Routine CloseSoon(LuckySpinDialog& wheel) {
  co_await RealSeconds(1);
  wheel.btnCloseHandle();
}

}  // namespace

EDGEWISE_COMPONENT(LuckySpinDialog, Spin, BtnAdsHandle, btnCloseHandle)

void LuckySpinDialog::Show(const ViewParams& params) {
  Dialog::Show(params);
  if (totalSpin <= 0) StartRoutine(CloseSoon(*this));
}

void LuckySpinDialog::OnWillShow(const ViewParams&) {
  if (IsBusy()) return;
  StopRoutines();
  ResetWheel(true);
  if (!isContinueSpin) {
    BeginShowing();
  } else if (totalSpin > 0) {
    RefeshTotalSpin();
  }
  PresentTopReward();
}

void LuckySpinDialog::BeginShowing() {
  showing_ = UserSaveData::Ins()->luckySpinShowTimes + 1;
  timesSpin = 1;
  // The call also sets isUseOpenRatio, which SetUp reads, and it depends on showing_ and
  // timesSpin, so both are set first.
  luckySpinRate = GetCurrentLuckyRatioRate(isUseOpenRatio);
  SetUp(luckySpinRate);
}

const std::vector<SlotSpinRatio>& LuckySpinDialog::GetCurrentLuckyRatioRate(bool& usesOpenRatio) const {
  const LuckySpinTimes& entry =
      prize_rules::EntryFor(GameConfig::Ins().luckySpinConfigs.luckySpinTimes, showing_);
  usesOpenRatio = entry.isUseOpenRatio;
  return usesOpenRatio || timesSpin == 1 ? entry.luckySpinRate : entry.luckySpinRate1;
}

void LuckySpinDialog::SetUp(const std::vector<SlotSpinRatio>& rate) {
  std::vector<SlotSpinRatio> rows = rate;
  const auto top = std::ranges::find(eulerAngleSpinPart, 0.f) - eulerAngleSpinPart.begin();
  // The top reward's row trades places with the row at the index of angle 0. If angle 0 has index
  // 2 and the top row index 5, rows 2 and 5 swap. Only the copy is reordered, and the table must
  // hold a top reward.
  std::iter_swap(rows.begin() + top, std::ranges::find(rows, true, &SlotSpinRatio::isTopReward));
  FillSlots(rows);
  ratios = wheel_odds::FromTable(rate, isUseOpenRatio ? UserSaveData::Ins()->luckySpinTimesGetWeapon : 0);
  totalSpin = kSpinsPerShowing;
  RefeshTotalSpin();
}

SlotSpinItem& LuckySpinDialog::TopSlot() const {
  return **std::ranges::find_if(slotSpinItems, [](const auto& slot) { return slot->isTopReward; });
}

void LuckySpinDialog::PresentTopReward() {
  const Ref<SceneObject> shield = NextShield();
  SetShown(slotTop, bool(shield));
  if (shield) return GameManager::Ins()->ShowReviewShield(true, shield);
  // No shield is left to win, so both the odds and the slot turn to coins; changing one alone
  // would let the draw pick a kind that the wheel does not show.
  wheel_odds::ReplaceTopReward(ratios, CoinRow());
  TopSlot().currentSlot = CoinRow();
  TopSlot().ForceSetUpNormalSlot();
}

const SlotSpinRatio& LuckySpinDialog::CoinRow() const {
  return *std::ranges::find(luckySpinRate, SlotSpinType::CASH, &SlotSpinRatio::typeItem);
}

void LuckySpinDialog::RefeshTotalSpin() {
  const bool isFree = totalSpin >= kSpinsPerShowing, isOffered = !isFree && totalSpin > 0;
  SetShown(btnSpin, isFree);
  SetShown(adsField, isOffered);
  SetShown(noThanks, isOffered);
  if (totalSpin <= 0) btnCloseHandle();
}

// The pity counter is saved with the spin; the first spin also stores the showing and the milestone it pays.
void LuckySpinDialog::Spin() {
  if (!TakesOrders() || totalSpin <= 0) return;
  SlotSpinItem& slot = ChooseItemReward();
  UserSaveData& save = *UserSaveData::Ins();
  // True for the free spin alone, since OnSpinDone lowers totalSpin only after the wheel stops.
  if (totalSpin == kSpinsPerShowing) {
    save.luckySpinShowTimes = showing_;
    ++save.lastClaimStarIndex;
  }
  int& missedShield = save.luckySpinTimesGetWeapon;
  missedShield = slot.Holds(SlotSpinType::TOP_REWARD) ? 0 : missedShield + 1;
  SpinRotate(slot);
}

void LuckySpinDialog::BtnAdsHandle() {
  if (TakesOrders()) ad_.Ask(this, "spin", "spinx1", [this] { Spin(); });
}

SlotSpinItem& LuckySpinDialog::ChooseItemReward() {
  // The draw uses the odds of the current spin; what follows prepares those of the next one.
  SlotSpinItem& slot = WheelDialog::ChooseItemReward();
  if (isUseOpenRatio) {
    wheel_odds::AfterSpin(ratios, slot.currentSlot.typeItem);
    return slot;
  }
  timesSpin = 2;
  luckySpinRate = GetCurrentLuckyRatioRate(isUseOpenRatio);
  ratios = wheel_odds::FromTable(luckySpinRate);
  // The second table brings its own top reward row, so the replacement made by PresentTopReward
  // has to be repeated.
  if (!NextShield()) wheel_odds::ReplaceTopReward(ratios, CoinRow());
  return slot;
}

void LuckySpinDialog::OnSpinDone(SlotSpinItem& slot) {
  --totalSpin;
  if (slot.Holds(SlotSpinType::TOP_REWARD)) {
    WinShield();
  } else {
    OfferToDouble(slot);
  }
  PlaySound("GetItem");
}

void LuckySpinDialog::WinShield() {
  UserSaveData& save = *UserSaveData::Ins();
  {
    const LocalData::Transaction together;
    wheel_prize::Unbook(name);
    prize_rules::GrantNextWeapon(save.currentIndexSubWeapon, save.currentMaxHpLevel);
  }
  // Makes the next OnWillShow keep totalSpin. After a shield on the first spin one spin is left
  // and the ad button is offered; after one on the second none is left, and Show closes the wheel
  // a second later.
  isContinueSpin = true;
  Hide();
  PlaySound("BigWin");
  GameManager::Ins()->ShowUnlockShileWeapon(true);
}

void LuckySpinDialog::OnCoinsCounted() {
  log::Error("Run times");
}

void LuckySpinDialog::btnCloseHandle() {
  if (!TakesOrders()) return;
  GameManager::Ins()->ShowReviewShield(false, {});
  isContinueSpin = false;
  Leave();
  GameEvent::Ins()->onEndSpin();
}

}  // namespace edgewise
