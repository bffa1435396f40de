#pragma once

#include <map>

#include "core/catalogue/item_setting.h"
#include "core/records/user_data.h"

namespace edgewise {

/// What the player owns of one catalogue entry. Its id in decimal is its observers' scope.
struct Item : Tracked {
  Item() = default;
  explicit Item(const ItemConfig& config) : id(config.id), amount(config.init) {}

  const ItemConfig* Config() const { return ItemSetting::Ins().Find(id); }
  const ObjectAttribute* Attr(const std::string& name) const {
    return Config() ? Config()->Attr(name) : nullptr;
  }
  void AddAmount(double value) { amount = std::max(0.0, amount + value); }

  int id = 0;
  double amount = 0;

  EDGEWISE_FIELDS(Item, (), id, amount)
};

class UserInventory final : public UserRecord<UserInventory> {
 public:
  std::vector<Ref<Item>> Items();
  Ref<Item> Find(int itemId);
  bool Contains(int itemId) const { return items.contains(itemId); }
  /// Throws for an id that is not in the catalogue.
  Item& FindOrCreate(int itemId);
  const std::vector<Ref<Item>>& FindAllByType(ItemType type) { return itemTypeMap[type]; }
  /// Notifies, and marks the record dirty.
  void AddItem(int id, int amount);

  void OnLoad() override;

 private:
  std::map<int, Item> items;
  std::map<ItemType, std::vector<Ref<Item>>> itemTypeMap;

  EDGEWISE_FIELDS(UserInventory, (), items)
};

}  // namespace edgewise
