#pragma once

#include "core/catalogue/item_setting.h"
#include "core/widgets/ui_currency.h"
#include "engine/ui/button.h"

namespace edgewise {

/// One catalogue item with its price, kept current while it is enabled. `stateText`, `buyButton` and
/// `disabledMask` are optional.
class UIShopItem : public Component, public IObserver {
 public:
  void SetData(const ItemConfig& config);
  int Id() const { return Config->id; }
  /// The player's balance of what the price is in.
  Ref<edgewise::Currency> Currency() const;
  /// The player has it, and at least its `maxAmount` of it.
  bool Owned() const;
  bool CanBuy() const { return !Owned() && price->UserCanBuy(); }

  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
  virtual void UpdateUI();

  Ref<Image> icon;
  Ref<Text> nameText, stateText;
  Ref<UIPrice> price;
  Ref<Button> buyButton;
  /// Lies over an item that the player cannot afford.
  Ref<Image> disabledMask;
  /// With the amount to buy.
  Signal<UIShopItem&, int> onBuyClick;
  const ItemConfig* Config = nullptr;

 protected:
  void OnCreate() override;
  /// Only an owned item shows its state.
  void ShowState(std::string state);

 private:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;
  void Subscribe();

  EDGEWISE_FIELDS(UIShopItem, (Component), icon, nameText, stateText, price, buyButton, disabledMask)
};

/// An entry for each catalogue item of one kind that is for sale, in place of its object's children.
class UIShop : public Component {
 public:
  /// Saves the payment and the goods together. The entry's button sees to it that the player can pay.
  void OnBuyItem(UIShopItem& entry, int amount);

  ItemType itemType = ItemType::PlayerSkin;
  Ref<UIShopItem> itemTemplate;
  std::vector<Ref<UIShopItem>> ShopItems;

 protected:
  void OnCreate() override;

  EDGEWISE_FIELDS(UIShop, (Component), itemType, itemTemplate)
};

}  // namespace edgewise
