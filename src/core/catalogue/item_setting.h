#pragma once

#include <memory>

#include "core/catalogue/currency_setting.h"
#include "core/catalogue/item_define.h"
#include "engine/scene/scene_object.h"

namespace edgewise {

/// One named value of an item. Only the field that matches `type` means anything.
struct ObjectAttribute {
  int ValueAsInt() const { return static_cast<int>(numberValue); }
  float ValueAsFloat() const { return static_cast<float>(numberValue); }
  std::int64_t ValueAsLong() const { return static_cast<std::int64_t>(numberValue); }
  double ValueAsDouble() const { return numberValue; }
  const std::string& ValueAsString() const { return stringValue; }
  Asset<Texture> ValueAsSprite() const { return spriteValue; }
  Ref<SceneObject> ValueAsTemplate() const { return templateValue; }
  Color ValueAsColor() const { return colorValue; }
  Asset<Texture> ValueAsTexture() const { return textureValue; }

  void SetValue(Color value) { colorValue = value; }
  // These set the field that matches `type`, and empty it when the value is of another kind.
  void SetValue(double value);
  /// A number attribute parses the text, and throws when it is no number.
  void SetValue(const std::string& value);
  void SetValue(const Asset<Texture>& value);
  void SetValue(Ref<SceneObject> value);

  std::string name;
  AttributeType type = AttributeType::String;
  double numberValue = 0;
  std::string stringValue;
  Asset<Texture> spriteValue;
  Ref<SceneObject> templateValue;
  Asset<Texture> textureValue;
  Color colorValue;

  EDGEWISE_FIELDS(ObjectAttribute, (), name, type, numberValue, stringValue, spriteValue, templateValue,
                  textureValue, colorValue)
};

/// One entry of the item catalogue.
struct ItemConfig : BaseData {
  ItemConfig() = default;
  ItemConfig(std::string itemName, const ItemDefine& itemDefine);

  /// Appends an empty attribute for each that the kind defines.
  void Init(const ItemDefine& itemDefine);
  /// Drops the attributes that the kind does not define, and appends those that are missing.
  void Validate(const ItemDefine& itemDefine);
  /// Null when there is none. The answer for a name is remembered, a miss too.
  const ObjectAttribute* Attr(const std::string& attributeName) const;

  ItemType type = ItemType::PlayerSkin;
  Asset<Texture> icon;
  /// The amount that a newly owned item starts with.
  int init = 0;
  /// From this amount on the shop counts it as owned.
  int maxAmount = -1;
  PriceConfig price;
  bool showInShop = true;
  std::vector<ObjectAttribute> attrs;

 private:
  /// Positions in `attrs`.
  mutable std::map<std::string, std::optional<std::size_t>> attrsMap;

  EDGEWISE_FIELDS(ItemConfig, (BaseData), type, icon, init, maxAmount, price, showInShop, attrs)
};

/// The item catalogue. Adding or removing entries invalidates the pointers that it gave out.
struct ItemSetting : SingletonScriptObject<ItemSetting> {
  void Init();
  const ItemConfig* Find(int itemId) const { return FindBy(items, &ItemConfig::id, itemId); }
  /// In catalogue order.
  const std::vector<const ItemConfig*>& FindAllByType(ItemType type) { return map[type]; }
  void AddItem(ItemConfig item);
  void RemoveAllByType(ItemType type);

  std::vector<ItemConfig> items;

 private:
  std::map<ItemType, std::vector<const ItemConfig*>> map;

  EDGEWISE_FIELDS(ItemSetting, (), items)
};

}  // namespace edgewise
