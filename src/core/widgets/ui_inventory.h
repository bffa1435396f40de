#pragma once

#include "core/catalogue/reward_config.h"
#include "core/economy/user_inventory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// A reward's icon and amount.
class UIReward final : public Component {
 public:
  void SetData(const RewardConfig& reward);

  Ref<Image> icon;
  Ref<Text> amountText;

  EDGEWISE_FIELDS(UIReward, (Component), icon, amountText)
};

/// One owned item, kept current.
class UIInventoryItem final : public Component, public IObserver {
 public:
  void SetData(edgewise::Item& item);
  void OnNotify(IObservable&, const Scopes&) override;

  Ref<Image> icon;
  Ref<Text> nameText, amountText;
  Ref<edgewise::Item> Item;

  EDGEWISE_FIELDS(UIInventoryItem, (Component), icon, nameText, amountText)
};

/// An entry for each owned item, made anew when their number changes.
class UIInventory final : public Component, public IObserver {
 public:
  void OnNotify(IObservable&, const Scopes&) override;

  Ref<UIInventoryItem> itemTemplate;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Item>> items;

  EDGEWISE_FIELDS(UIInventory, (Component), itemTemplate)
};

}  // namespace edgewise
