/*
 * Describes the kinds of item and the typed attributes that belong to them. An ItemConfig takes
 * its attribute list from an ItemDefine and can later be validated against it.
 */
#pragma once

#include <map>
#include <vector>

#include "core/settings/base_data.h"
#include "core/singletons/singleton_script_object.h"

namespace edgewise {

// ItemConfig's constructor parses the name of an ItemDefine into this enum, so a kind needs an
// enumerator of the same name here.
enum class ItemType { PlayerSkin, PlayerEvolution };
EDGEWISE_ENUM(ItemType, PlayerSkin, PlayerEvolution)

enum class ItemCategory { Equipment, Consumable };
EDGEWISE_ENUM(ItemCategory, Equipment, Consumable)

enum class AttributeType { String, Int, Float, Long, Double, Sprite, Template, Material, Color, Texture };
EDGEWISE_ENUM(AttributeType, String, Int, Float, Long, Double, Sprite, Template, Material, Color, Texture)

struct AttributeDefine {
  std::string name;
  // Part of the attribute's identity: after a change of type, ItemConfig::Validate replaces the
  // old attribute and its value is lost.
  AttributeType type = AttributeType::String;

  EDGEWISE_FIELDS(AttributeDefine, (), name, type)
};

/// One kind of item and the attributes that its items carry. It is named after an ItemType.
struct ItemDefine : BaseData {
  using BaseData::BaseData;

  ItemCategory category = ItemCategory::Equipment;
  bool hide = false;
  std::vector<AttributeDefine> attributes;

  EDGEWISE_FIELDS(ItemDefine, (BaseData), category, hide, attributes)
};

/// The vocabulary of the other settings.
struct ConstantDefine : SingletonScriptObject<ConstantDefine> {
  // Null when no kind has that name.
  const ItemDefine* FindItemByName(std::string_view name) const {
    return FindBy(itemDefines, &ItemDefine::name, name);
  }

  std::map<std::string, bool> shows;
  std::vector<std::string> actions;
  std::vector<ItemDefine> itemDefines;
  // The same names, in the same order, as the enumerators of RequireType.
  std::vector<std::string> requireTypes{"UserCurrency", "UserItem", "Action"};
  std::vector<std::string> rewardTypes{"Currency", "Item"};

  EDGEWISE_FIELDS(ConstantDefine, (), shows, actions, itemDefines, requireTypes, rewardTypes)
};

}  // namespace edgewise
