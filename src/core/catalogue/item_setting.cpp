/*
 * Holds the item catalogue: typed attribute values, items shaped by their kind's definition, and
 * an index of items by type. The index stores pointers into `items`, so AddItem and
 * RemoveAllByType rebuild it through Init after they change that list. Code that edits `items`
 * directly has to call Init itself.
 */
#include "core/catalogue/item_setting.h"

#include "core/singletons/define_settings.h"
#include "engine/render/texture.h"

namespace edgewise {
namespace {

bool IsNumber(AttributeType type) {
  using enum AttributeType;
  return type == Int || type == Float || type == Long || type == Double;
}

void ClearValue(ObjectAttribute& attribute) {
  if (attribute.type == AttributeType::String) attribute.stringValue.clear();
  if (attribute.type == AttributeType::Sprite) attribute.spriteValue.reset();
  if (attribute.type == AttributeType::Template) attribute.templateValue = {};
  if (attribute.type == AttributeType::Texture) attribute.textureValue.reset();
}

bool Matches(const ObjectAttribute& attribute, const AttributeDefine& define) {
  return attribute.name == define.name && attribute.type == define.type;
}

}  // namespace

EDGEWISE_SETTINGS(ItemSetting)

void ObjectAttribute::SetValue(double value) {
  ClearValue(*this);
  if (IsNumber(type)) numberValue = value;
}

void ObjectAttribute::SetValue(const std::string& value) {
  ClearValue(*this);
  if (type == AttributeType::String) stringValue = value;
  // When std::stod throws, the assignment does not happen and the old number stays.
  if (IsNumber(type)) numberValue = std::stod(value);
}

void ObjectAttribute::SetValue(const Asset<Texture>& value) {
  ClearValue(*this);
  if (type == AttributeType::Sprite) spriteValue = value;
  if (type == AttributeType::Texture) textureValue = value;
}

void ObjectAttribute::SetValue(Ref<SceneObject> value) {
  ClearValue(*this);
  if (type == AttributeType::Template) templateValue = value;
}

// The kind's name has to parse as an ItemType, since value() is taken without a check.
ItemConfig::ItemConfig(std::string itemName, const ItemDefine& itemDefine)
    : BaseData(std::move(itemName)), type(ParseEnum<ItemType>(itemDefine.name).value()) {
  Init(itemDefine);
}

void ItemConfig::Init(const ItemDefine& itemDefine) {
  // Does not look for attributes already there, so a second call would double them; Validate is
  // meant for a filled item.
  for (const AttributeDefine& define : itemDefine.attributes) attrs.push_back({define.name, define.type});
}

void ItemConfig::Validate(const ItemDefine& itemDefine) {
  // Say the kind defines power as Int and speed as Float, and the item has power as String and
  // speed as Float. The old power goes, speed keeps its value and moves to position 0, and an Int
  // power with number 0 is appended at position 1.
  std::erase_if(attrs, [&](const ObjectAttribute& attribute) {
    return std::ranges::none_of(itemDefine.attributes,
                                [&](const auto& define) { return Matches(attribute, define); });
  });
  for (const AttributeDefine& define : itemDefine.attributes) {
    const bool isMissing =
        std::ranges::none_of(attrs, [&](const auto& attribute) { return Matches(attribute, define); });
    if (isMissing) attrs.push_back({define.name, define.type});
  }
  // The positions of those that were found have moved.
  std::erase_if(attrsMap, [](const auto& entry) { return entry.second.has_value(); });
}

const ObjectAttribute* ItemConfig::Attr(const std::string& attributeName) const {
  // A new name gets an empty entry first, so the search runs once for it and later calls read the
  // stored result.
  const auto [entry, isNew] = attrsMap.try_emplace(attributeName);
  if (const ObjectAttribute* found = isNew ? FindBy(attrs, &ObjectAttribute::name, attributeName) : nullptr) {
    // A position still fits after `attrs` reallocates or the whole item is copied, where a pointer
    // would refer to the old storage.
    entry->second = found - attrs.data();
  }
  return entry->second ? &attrs.at(*entry->second) : nullptr;
}

void ItemSetting::Init() {
  // Empties the lists but keeps the map entries, so a reference from FindAllByType stays valid and
  // shows the new contents.
  for (auto& [type, list] : map) list.clear();
  for (const ItemConfig& item : items) map[item.type].push_back(&item);
}

void ItemSetting::AddItem(ItemConfig item) {
  items.push_back(std::move(item));
  Init();
}

void ItemSetting::RemoveAllByType(ItemType type) {
  std::erase_if(items, [type](const ItemConfig& item) { return item.type == type; });
  Init();
}

}  // namespace edgewise
