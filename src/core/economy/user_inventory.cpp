/*
 * Keeps the owned items by id, plus an index by type that refers into that map. Only the map is
 * saved, so OnLoad rebuilds the index, and FindOrCreate extends both together.
 */
#include "core/economy/user_inventory.h"

#include "core/records/define_record.h"

namespace edgewise {

EDGEWISE_RECORD(UserInventory)

std::vector<Ref<Item>> UserInventory::Items() {
  std::vector<Ref<Item>> owned;
  for (auto& [id, item] : items) owned.emplace_back(item);
  return owned;
}

Ref<Item> UserInventory::Find(int itemId) {
  return Contains(itemId) ? &items[itemId] : nullptr;
}

Item& UserInventory::FindOrCreate(int itemId) {
  if (Contains(itemId)) return items[itemId];
  const ItemConfig* config = ItemSetting::Ins().Find(itemId);
  if (!config) throw std::out_of_range("the catalogue has no item " + std::to_string(itemId));
  Item& item = items.emplace(itemId, *config).first->second;
  itemTypeMap[config->type].emplace_back(item);
  return item;
}

void UserInventory::AddItem(int id, int amount) {
  // A missing item starts with its configured amount: with an init of 2, adding 3 gives 5.
  FindOrCreate(id).AddAmount(amount);
  dirty = true;
  Notify({std::to_string(id)});
}

void UserInventory::OnLoad() {
  // Must come before the index is built, since the next step dereferences Config() for each
  // remaining item.
  std::erase_if(items, [](const auto& entry) { return !entry.second.Config(); });
  for (auto& [id, item] : items) itemTypeMap[item.Config()->type].emplace_back(item);
  for (const ItemConfig& config : ItemSetting::Ins().items) {
    if (config.init > 0) FindOrCreate(config.id);
  }
}

}  // namespace edgewise
