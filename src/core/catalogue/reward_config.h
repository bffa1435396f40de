#pragma once

#include "core/catalogue/item_setting.h"
#include "core/helpers/big_number.h"

namespace edgewise {

enum class RewardType { Currency, Item };
EDGEWISE_ENUM(RewardType, Currency, Item)

enum class RequireType { UserCurrency, UserItem, Action };
EDGEWISE_ENUM(RequireType, UserCurrency, UserItem, Action)

enum class GameAction { RightClick, LeftClick };
EDGEWISE_ENUM(GameAction, RightClick, LeftClick)

/// An amount of a currency or an item to be granted.
struct RewardConfig {
  /// One unit of the first currency.
  static RewardConfig Create() { return {.rewardId = CurrencySetting::Ins().currencies.front().id}; }

  const edgewise::ItemConfig* ItemConfig() const { return ItemSetting::Ins().Find(rewardId); }
  const edgewise::CurrencyConfig* CurrencyConfig() const { return CurrencySetting::Ins().Find(rewardId); }
  Asset<Texture> GetIcon() const {
    if (type == RewardType::Item) return ItemConfig() ? ItemConfig()->icon : nullptr;
    return CurrencyConfig() ? CurrencyConfig()->icon : nullptr;
  }
  void Multiply(float factor) { amount *= factor; }
  RewardConfig Clone() const { return *this; }

  RewardType type = RewardType::Currency;
  int rewardId = 0;
  double amount = 1;

  EDGEWISE_FIELDS(RewardConfig, (), type, rewardId, amount)
};

/// An amount of a currency, an item or an action to be reached.
struct RequireConfig {
  /// One unit of the first currency.
  static RequireConfig Create() { return {.requireId = CurrencySetting::Ins().currencies.front().id}; }

  RequireConfig Clone() const { return *this; }
  RequireConfig CloneWithUpgradeRequire() const { return {type, requireId, action, require + 1, bigRequire}; }

  RequireType type = RequireType::UserCurrency;
  int requireId = 0;
  GameAction action = GameAction::RightClick;
  double require = 1;
  BigNumber bigRequire;

  EDGEWISE_FIELDS(RequireConfig, (), type, requireId, action, require, bigRequire)
};

}  // namespace edgewise
