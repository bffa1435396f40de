/*
 * Turns a table row into a slot's picture, caption and payable amount. The coin prize is drawn
 * when the slot is presented and kept in cashReward, so the caption and the payment agree.
 */
#include "screens/wheels/slot_spin_item.h"

#include "engine/scene/register.h"
#include "game/wheel_prize.h"
#include "screens/rewards/prize_rules.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(SlotSpinItem)

void SlotSpinItem::SetUp(const SlotSpinRatio& row) {
  currentSlot = row;
  Present(isTopReward);
}

void SlotSpinItem::ForceSetUpNormalSlot() {
  Present(false);
}

void SlotSpinItem::Present(bool asTop) {
  SetShown(topObj, asTop);
  SetShown(iconImg, !asTop);
  iconImg->sprite = currentSlot.icon;
  // Has to precede the caption, which reads cashReward through GetAmountReward. Presented as top,
  // a slot draws nothing.
  if (!asTop && Holds(SlotSpinType::CASH)) CashReward();
  nameTxt->SetText("+" + std::to_string(GetAmountReward()));
}

void SlotSpinItem::CashReward() {
  cashReward = prize_rules::DrawCoinPrize();
}

std::int64_t SlotSpinItem::GetAmountReward() const {
  switch (currentSlot.typeItem) {
    case SlotSpinType::CASH: return cashReward;
    case SlotSpinType::TOP_REWARD: return 1;
    case SlotSpinType::CASH_X2:
    case SlotSpinType::POWER_BOOST:
    case SlotSpinType::DEFEND_BOOST:
    case SlotSpinType::HP_BOOST: return currentSlot.amountReward;
  }
  return 0;
}

void SlotSpinItem::ClaimReward(int factor) {
  // A coin slot that drew 300 grants 600 at factor 2.
  if (!Holds(SlotSpinType::TOP_REWARD)) wheel_prize::Grant(currentSlot.typeItem, factor * GetAmountReward());
}

}  // namespace edgewise
