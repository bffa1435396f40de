/*
 * Carries a spin from the draw to the payout for both wheels. SpinRotate books the prize before
 * the wheel turns, OnStopped hands the slot to the derived dialog, and an offer made through
 * OfferToDouble is answered in ClaimReward. isRotating and isPaying_ hold off new orders
 * meanwhile, and isUnclaimed_ lets either ClaimReward or OnAppQuit pay the offered prize, but not
 * both.
 */
#include "screens/wheels/wheel_dialog.h"

#include "core/economy/user_currency.h"
#include "core/records/local_data.h"
#include "core/wheel/wheel_turn.h"
#include "engine/audio/sound_database.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/wheel_prize.h"
#include "platform/log.h"
#include "screens/rewards/screen_kit.h"
#include "screens/wheels/double_reward_dialog.h"

namespace edgewise {

static constexpr float kFullTurn = 360, kSector = kFullTurn / kWheelSlots;

void WheelDialog::Check(const ContentNode& node) const {
  if (std::ssize(eulerAngleSpinPart) != kWheelSlots || std::ranges::count(eulerAngleSpinPart, 0.f) != 1)
    node.Fail("eulerAngleSpinPart needs an angle for each slot, one of them 0");
  if (speedSpin <= 0 || roundSpin != std::floor(roundSpin) || anglePadding >= kSector / 2)
    node.Fail("a spin needs a speed, whole rounds and a padding that stays within a slot");
}

void WheelDialog::ResetWheel(bool hasTopSlot) {
  circleSpin->SetLocalEuler(Vec3(0));
  lastAngle_ = 0;
  lastPeg_ = 0;
  // The slots are built once and then reused, so hasTopSlot counts only on the first call.
  if (std::exchange(isInit, true)) return;
  for (const float angle : eulerAngleSpinPart) {
    SceneObject& slot = Instantiate(*slotTemplate, *circleSpin);
    slot.SetLocalPosition(Vec3(0));
    slot.SetLocalEuler({0, 0, angle});
    slotSpinItems.emplace_back(slot.Get<SlotSpinItem>())->isTopReward = hasTopSlot && angle == 0;
  }
}

void WheelDialog::FillSlots(const std::vector<SlotSpinRatio>& rate) {
  for (std::size_t i = 0; i < slotSpinItems.size(); ++i) slotSpinItems[i]->SetUp(rate.at(i));
}

SlotSpinItem& WheelDialog::ChooseItemReward() {
  const SlotSpinType kind = wheel_odds::Draw(ratios);
  // Slots are matched by kind, so when two hold the same kind the first one is taken. A kind that
  // can be drawn must be on the wheel.
  return **std::ranges::find_if(slotSpinItems, [kind](const auto& slot) { return slot->Holds(kind); });
}

// What the spin cost is already in the record, and goes out with its prize.
void WheelDialog::SpinRotate(SlotSpinItem& slot) {
  constexpr float kWindUpTime = 0.5f;
  itemChoose = slot;
  wheel_prize::Book(name, slot.currentSlot.typeItem, slot.GetAmountReward());
  isRotating = true;
  ad_.Void();
  HideAll({btnSpin, adsField, noThanks});
  AfterReal(kWindUpTime, [this] {
    // If the turn has already ended, OnStopped has stopped the sound, and starting it now would
    // leave it running.
    if (isRotating) sound->Play("Spin");
  });
  spinTween = TurnToSlot(*circleSpin, slot.Object(), {roundSpin, speedSpin, anglePadding});
  spinTween.OnComplete(this, [this] { OnStopped(); }).OnUpdate(this, [this] {
    // Brings the angle into 0 to 360: -90 becomes 270, and 360 becomes 0.
    const float angle = std::fmod(circleSpin->Euler().z + kFullTurn, kFullTurn);
    SpinHaptic(angle);
    PassPegs(angle);
  });
}

void WheelDialog::SpinHaptic(float value) {
  const int sector = static_cast<int>(value / kSector);
  log::Info("KELDO - SpinHaptic {}|{}|{}", spinLastPoint, sector, value);
  if (std::exchange(spinLastPoint, sector) != sector) GameEvent::Ins()->onHaptic(HAPTIC_EVENT::LUCKY_SPIN);
}

// The looping clatter swells with the speed; below it each peg is heard by itself.
void WheelDialog::PassPegs(float angle) {
  constexpr float kClatterSpeed = 700, kFlickAngle = 24, kFlickTime = 0.18f;
  // The remainder takes the short way across the zero mark: from 359 to 2 degrees counts as 3, not
  // 357.
  const float turned = std::abs(std::remainder(angle - std::exchange(lastAngle_, angle), kFullTurn));
  // At 60 frames a second, full clatter needs about 11.7 degrees a frame; half of that gives 0.5,
  // and a volume of 0.25. The lower bound prevents a division by zero when no time has passed.
  const float clatter = std::min(turned / std::max(Time::RealDelta() * kClatterSpeed, 1e-3f), 1.f);
  sound->audioSource->SetVolume(clatter * clatter);

  // Rounding puts the change halfway between slot angles. Just below 360 it gives kWheelSlots,
  // which the modulo turns back into peg 0.
  const int peg = static_cast<int>(std::lround(angle / kSector)) % kWheelSlots;
  if (std::exchange(lastPeg_, peg) == peg) return;
  if (clatter < 1) PlaySound("WheelTick");
  KillTweens(pointer);
  pointer->SetLocalEuler({0, 0, kFlickAngle});
  LocalRotateTo(*pointer, Vec3(0), kFlickTime).RealTime();
}

void WheelDialog::OnStopped() {
  spinTween = {};
  isRotating = false;
  sound->audioSource->Stop();
  stopBurst->Restart();
  OnSpinDone(*itemChoose);
}

void WheelDialog::OfferToDouble(const SlotSpinItem& slot) {
  // isUnclaimed_ ends when the prize is paid, isPaying_ only when the coins have been counted.
  isPaying_ = isUnclaimed_ = true;
  DoubleRewardDialog::Offer({slot.currentSlot.icon, slot.GetAmountReward(), "", " +"}, this,
                            [this](int factor) { ClaimReward(factor); });
}

void WheelDialog::ClaimReward(int factor) {
  if (!std::exchange(isUnclaimed_, false)) return;
  PayBooked(factor);
  if (!itemChoose->Holds(SlotSpinType::CASH)) return FinishPaying();
  // The prize is already granted by PayBooked; this only shows the coins, and keeps the wheel busy
  // until they are counted.
  payout->Celebrate(factor * itemChoose->CASHREWARD(), [this] {
    OnCoinsCounted();
    FinishPaying();
  });
}

void WheelDialog::PayBooked(int factor) {
  const LocalData::Transaction together;
  wheel_prize::Unbook(name);
  itemChoose->ClaimReward(factor);
}

void WheelDialog::FinishPaying() {
  // Cleared first, because RefeshTotalSpin may close the wheel, and closing is refused while it is
  // busy.
  isPaying_ = false;
  RefeshTotalSpin();
}

void WheelDialog::Leave() {
  ad_.Void();
  UserCurrency::Ins()->Cash().AddValue(0, true);
  Hide();
}

// The app's end stores the spin as spent, so its prize has to go with it.
void WheelDialog::OnAppQuit() {
  // Ending the turn first lets OnStopped run, so a prize that it puts on offer is unclaimed by the
  // next line and is paid there at factor 1.
  spinTween.Complete();
  if (std::exchange(isUnclaimed_, false)) PayBooked(1);
}

}  // namespace edgewise
