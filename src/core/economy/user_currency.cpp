/*
 * Loads and stores the player's currencies as a record that owns one object for each name. Reading
 * and writing preserve whether an entry is a plain or a big currency, and OnLoad then adds the
 * configured ones that the save lacks.
 */
#include "core/economy/user_currency.h"

#include "core/records/define_record.h"

namespace edgewise {

/// A big currency is saved like any other, plus its exact digits.
static constexpr const char* kExactValueKey = "bigValue";

static void ReadValue(const ContentNode& node, std::unique_ptr<Currency>& currency) {
  currency = std::make_unique<Currency>(ReadAs<Currency>(node));
  // The presence of this key alone decides the kind. The big currency first takes its value from
  // the double, then the stored digits replace it.
  if (const auto exact = node.Find(kExactValueKey)) {
    auto big = std::make_unique<BigCurrency>(*currency);
    ReadValue(*exact, big->value);
    currency = std::move(big);
  }
}

static void WriteValue(JsonSlot slot, const std::unique_ptr<Currency>& currency) {
  slot.json = ToJson(*currency);
  if (const auto* big = dynamic_cast<const BigCurrency*>(currency.get()))
    slot.json[kExactValueKey] = big->value.ToString();
}

EDGEWISE_RECORD(UserCurrency)

Ref<Currency> UserCurrency::Get(std::string_view name) const {
  const auto found = list.find(name);
  return found == list.end() ? nullptr : found->second.get();
}

void UserCurrency::OnLoad() {
  for (const CurrencyConfig& config : CurrencySetting::Ins().currencies) {
    // A stored currency keeps its amount and its kind, whatever the configuration now says;
    // initValue counts only for new entries.
    if (list.contains(config.name)) continue;
    const Currency fresh(config);
    list[config.name] = config.type == CurrencyType::BigCurrency ? std::make_unique<BigCurrency>(fresh)
                                                                 : std::make_unique<Currency>(fresh);
  }
}

}  // namespace edgewise
