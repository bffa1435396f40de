/*
 * Defines the game's currencies and the prices quoted in them. CurrencySetting holds the list and
 * finds entries by id or name, while a price stores just a name and looks its currency up on each
 * call.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/settings/base_data.h"
#include "core/singletons/singleton_script_object.h"
#include "engine/content/library.h"

namespace edgewise {

// Declared here to name Asset<Texture>; the source file includes the full type.
class Texture;

/// The currency that is always there: the game's coins.
inline constexpr const char* kCashName = "Cash";

enum class CurrencyType { Currency, BigCurrency };
EDGEWISE_ENUM(CurrencyType, Currency, BigCurrency)

struct CurrencyConfig : BaseData {
  using BaseData::BaseData;

  CurrencyType type = CurrencyType::Currency;
  Asset<Texture> icon;
  int initValue = 0;
  bool hc = true;

  EDGEWISE_FIELDS(CurrencyConfig, (BaseData), type, icon, initValue, hc)
};

struct CurrencySetting : SingletonScriptObject<CurrencySetting> {
  /// An empty list gets "Cash".
  void Init();
  // The pointer goes into `currencies`, so it can dangle once entries are added or removed.
  const CurrencyConfig* Find(int id) const { return FindBy(currencies, &CurrencyConfig::id, id); }
  const CurrencyConfig* Find(std::string_view name) const {
    return FindBy(currencies, &CurrencyConfig::name, name);
  }

  std::vector<CurrencyConfig> currencies;

  EDGEWISE_FIELDS(CurrencySetting, (), currencies)
};

struct PriceConfig {
  // Null when no currency bears the stored name.
  const CurrencyConfig* Currency() const { return CurrencySetting::Ins().Find(currency); }

  std::string currency;
  std::int64_t value = 10;

  EDGEWISE_FIELDS(PriceConfig, (), currency, value)
};

}  // namespace edgewise
