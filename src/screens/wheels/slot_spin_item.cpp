#include "screens/wheels/slot_spin_item.h"

#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "game/user_save_data.h"
#include "screens/rewards/coin_payout.h"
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

// The record goes with the prize, since it holds what the spin cost.
void SlotSpinItem::ClaimReward(int factor) {
  const LocalData::Transaction together;
  UserSaveData& save = *UserSaveData::Ins();
  const int boosts = factor * currentSlot.amountReward;
  switch (currentSlot.typeItem) {
    case SlotSpinType::CASH: CoinPayout::Credit(factor * cashReward); break;
    case SlotSpinType::CASH_X2: save.cashBoostItem += boosts; break;
    case SlotSpinType::POWER_BOOST: save.powerBoostItem += boosts; break;
    case SlotSpinType::DEFEND_BOOST: save.defendBoostItem += boosts; break;
    case SlotSpinType::HP_BOOST: save.potionBoostItem += boosts; break;
    case SlotSpinType::TOP_REWARD: break;
  }
  save.SaveAndNotify();
}

}  // namespace edgewise
