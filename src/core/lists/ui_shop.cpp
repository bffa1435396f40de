/*
 * Builds a shop from the item catalogue and sells from it. UIShop makes an entry for each item on
 * sale and handles its buy click. An entry observes the price's currency and the inventory while
 * it is enabled, and redraws through UpdateUI on each notice.
 */
#include "core/lists/ui_shop.h"

#include "core/economy/user_currency.h"
#include "core/economy/user_inventory.h"
#include "core/helpers/object_extension.h"
#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIShopItem, UpdateUI)
EDGEWISE_COMPONENT(UIShop)

void UIShopItem::OnCreate() {
  if (buyButton) buyButton->onClick.Add(this, [this] { onBuyClick(*this, 1); });
}

void UIShopItem::SetData(const ItemConfig& config) {
  Config = &config;
  icon->sprite = config.icon;
  icon->SetNativeSize();
  nameText->SetText(config.name);
  price->SetPrice(config.price);
  Subscribe();
}

void UIShopItem::Subscribe() {
  // OnEnable may run before SetData. Without an item there is no currency to watch, and SetData
  // calls this again.
  if (!Config) return;
  UserCurrency::Ins()->Subcribe(this, {Config->price.currency});
  UserInventory::Ins()->Subcribe(this);
}

void UIShopItem::OnDisable() {
  // Either record may be gone by the time an entry is disabled, hence the tests.
  if (const auto currencies = UserCurrency::Ins()) currencies->Unsubcribe(this);
  if (const auto inventory = UserInventory::Ins()) inventory->Unsubcribe(this);
}

Ref<Currency> UIShopItem::Currency() const {
  return price->Currency();
}

bool UIShopItem::Owned() const {
  const Ref<Item> item = UserInventory::Ins()->Find(Id());
  // With a maxAmount of 5, a player who has 4 does not own it yet and can buy another.
  return item && item->amount >= Config->maxAmount;
}

void UIShopItem::UpdateUI() {
  if (!Config) return;
  price->UpdateUI();
  price->Object().SetActive(!Owned());
  ShowState("Owned");
  // CanBuy is also false for an owned item, so ownership is tested apart to keep the mask off it.
  if (disabledMask) disabledMask->Object().SetActive(!Owned() && !CanBuy());
  if (buyButton) buyButton->interactable = CanBuy();
}

void UIShopItem::ShowState(std::string state) {
  if (!stateText) return;
  stateText->SetText(std::move(state));
  stateText->Object().SetActive(Owned());
}

void UIShop::OnCreate() {
  ObjectExtension::RemoveAllChildren(Object());
  ShopItems.clear();
  for (const ItemConfig* config : ItemSetting::Ins().FindAllByType(itemType)) {
    if (!config->showInShop) continue;
    UIShopItem& entry = Instantiate(*itemTemplate, Object());
    entry.Object().name = config->name;
    entry.SetData(*config);
    // Each click passes the entry itself, so one handler serves the whole list.
    entry.onBuyClick.Assign(this, &UIShop::OnBuyItem);
    ShopItems.emplace_back(entry);
  }
}

void UIShop::OnBuyItem(UIShopItem& entry, int amount) {
  // Lives until the function returns, so it must be opened before the payment and span the goods
  // and the save.
  const LocalData::Transaction transaction;
  // The cast comes before the product, which is therefore computed in floating point: 3 items at
  // 250 add -750 to the balance.
  entry.Currency()->AddValue(-static_cast<double>(entry.Config->price.value) * amount, true);
  UserInventory::Ins()->AddItem(entry.Id(), amount);
  UserInventory::Ins()->Save();
}

}  // namespace edgewise
