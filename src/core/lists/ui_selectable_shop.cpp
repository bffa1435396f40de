/*
 * Adds a single choice to the shop. Entries report their select and buy clicks to
 * UISelectableShop, which sends owned items to selection and the others to payment. OnItemSelected
 * moves the choice: it unmarks the old entry, marks the new one and then tells listeners.
 */
#include "core/lists/ui_selectable_shop.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UISelectableShopItem, SetSelected)
EDGEWISE_COMPONENT(UISelectableShop, OnViewWillShow, OnViewWillHide)

void UISelectableShopItem::OnCreate() {
  UIShopItem::OnCreate();
  selectButton->onClick.Add(this, [this] { onSelectClick(*this); });
}

void UISelectableShopItem::SetSelected(bool selected) {
  Selected = selected;
  ShowSelection();
}

void UISelectableShopItem::UpdateUI() {
  if (!Config) return;
  UIShopItem::UpdateUI();
  ShowSelection();
  // UIShopItem::UpdateUI has just locked the button, because CanBuy is false for an owned item. It
  // opens again here, as a click on it now selects.
  if (buyButton && Owned()) buyButton->interactable = true;
}

void UISelectableShopItem::ShowSelection() {
  // Being selected outranks being owned, so a chosen item that is not owned gets the selected
  // picture too.
  selectButton->Get<Image>()->sprite = Selected ? selectedSprite : Owned() ? ownedSprite : normalSprite;
  ShowState(Selected ? "Selected" : "Owned");
}

void UISelectableShop::OnCreate() {
  // Must come first: it creates the entries and binds their buy click to payment, which the loop
  // then rebinds.
  UIShop::OnCreate();
  for (const Ref<UIShopItem>& entry : ShopItems) {
    entry.As<UISelectableShopItem>()->onSelectClick.Assign(this, &UISelectableShop::OnSelectClicked);
    entry->onBuyClick.Assign(this, &UISelectableShop::BuyOrSelect);
  }
}

void UISelectableShop::OnEnable() {
  // A copy is sorted, so ShopItems keeps its order and only the siblings on screen move.
  std::vector<Ref<UIShopItem>> entries = ShopItems;
  const auto rank = [](const Ref<UIShopItem>& entry) {
    // False sorts before true: an owned item at 300 comes ahead of unowned ones at 100 and 200.
    return std::pair(!entry->Owned(), entry->Config->price.value);
  };
  std::ranges::stable_sort(entries, {}, rank);
  for (const Ref<UIShopItem>& entry : entries) entry->Object().SetAsLastSibling();
}

void UISelectableShop::BuyOrSelect(UIShopItem& entry, int amount) {
  // The call with an amount is UIShop's purchase; the overload without one only selects.
  entry.Owned() ? OnSelectClicked(entry) : OnBuyItem(entry, amount);
}

void UISelectableShop::OnSelectClicked(UIShopItem& entry) {
  OnItemSelected(Ref(entry).As<UISelectableShopItem>());
}

bool UISelectableShop::OnItemSelected(Ref<UISelectableShopItem> entry) {
  if (entry == SelectedItem) return false;
  if (SelectedItem) SelectedItem->SetSelected(false);
  // A null entry clears the choice, and listeners then receive null.
  SelectedItem = entry;
  if (entry) entry->SetSelected(true);
  onItemSelected(entry);
  return true;
}

void UISelectableShop::OnBuyItem(UISelectableShopItem& entry) {
  // Emptying SelectedItem first gets the same entry past the check in OnItemSelected, so listeners
  // are told again.
  if (SelectedItem) std::exchange(SelectedItem, {})->SetSelected(false);
  OnItemSelected(entry);
}

}  // namespace edgewise
