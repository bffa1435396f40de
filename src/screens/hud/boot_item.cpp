/*
 * Ties a boost button's badge to the player's saved stock. StockOf maps the type to a counter
 * inside the save, which UpdateUI reads and TrySpend lowers in place.
 */
#include "screens/hud/boot_item.h"

#include "core/helpers/number_ext.h"
#include "engine/scene/register.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

/// Null for a prize that is no boost of the duel.
int* StockOf(SlotSpinType type) {
  UserSaveData& save = *UserSaveData::Ins();
  switch (type) {
    case SlotSpinType::POWER_BOOST: return &save.powerBoostItem;
    case SlotSpinType::DEFEND_BOOST: return &save.defendBoostItem;
    case SlotSpinType::HP_BOOST: return &save.potionBoostItem;
    default: return nullptr;
  }
}

}  // namespace

EDGEWISE_COMPONENT(BootItem)

void BootItem::OnCreate() {
  UserSaveData::Ins()->Subcribe(this);
}

void BootItem::UpdateUI() {
  constexpr int kDigits = 3;
  const int* stock = StockOf(type);
  const int count = stock ? *stock : 0;
  amountTxt->SetText(NumberExt::ToShortString(count, kDigits, ","));
  amountTxt->Object().Parent()->SetActive(count > 0);
  adsObj->SetActive(count <= 0);
}

bool BootItem::TrySpend() {
  int* stock = StockOf(type);
  // A type without a counter and an empty stock both give false and change nothing; UseBoost then
  // turns to the advertisement.
  if (!stock || *stock <= 0) return false;
  --*stock;
  // Lowering the counter through a plain pointer notifies nobody, so the badge is redrawn here.
  UpdateUI();
  return true;
}

}  // namespace edgewise
