/*
 * Displays rewards and owned items. The inventory list observes the whole inventory and rebuilds
 * its entries when their number changes, while each entry observes its own item and redraws
 * itself.
 */
#include "core/widgets/ui_inventory.h"

#include "core/helpers/number_ext.h"
#include "core/helpers/object_extension.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIReward)
EDGEWISE_COMPONENT(UIInventoryItem)
EDGEWISE_COMPONENT(UIInventory)

void UIReward::SetData(const RewardConfig& reward) {
  icon->sprite = reward.GetIcon();
  amountText->SetText(NumberExt::ToGeneralString(reward.amount));
}

void UIInventoryItem::SetData(edgewise::Item& item) {
  Item = item;
  // Scoped to the item's id, so changes to other items do not redraw this entry. `Item` is set
  // first because OnNotify reads it.
  UserInventory::Ins()->Subcribe(this, {std::to_string(item.id)});
}

void UIInventoryItem::OnNotify(IObservable&, const Scopes&) {
  icon->sprite = Item->Config()->icon;
  nameText->SetText(Item->Config()->name);
  amountText->SetText(NumberExt::ToGeneralString(Item->amount));
}

void UIInventory::OnEnable() {
  UserInventory::Ins()->Subcribe(this);
}

void UIInventory::OnDisable() {
  if (const auto inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

void UIInventory::OnNotify(IObservable&, const Scopes&) {
  std::vector<Ref<Item>> owned = UserInventory::Ins()->Items();
  // Only the number is compared, since a changed amount is drawn by the entry itself and needs no
  // rebuild.
  if (owned.size() == items.size()) return;
  ObjectExtension::RemoveAllChildren(Object());
  items = std::move(owned);
  for (const Ref<Item>& item : items) Instantiate(*itemTemplate, Object()).SetData(*item);
}

}  // namespace edgewise
