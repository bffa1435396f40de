/*
 * Applies a change to a balance, then notifies and saves on request. AddValue ends in ChangeTo,
 * which keeps the old amount in lastValue. Observers and storage belong to the UserCurrency
 * record, with the currency's name as scope.
 */
#include "core/economy/currency.h"

#include <cfloat>

#include "core/economy/user_currency.h"
#include "core/helpers/number_ext.h"

namespace edgewise {

// A "Cash" that was made up for an empty list has another id in every run, but the same name.
const CurrencyConfig* Currency::Config() const {
  const CurrencyConfig* config = CurrencySetting::Ins().Find(id);
  return config ? config : CurrencySetting::Ins().Find(name);
}

std::string Currency::ValueString() const {
  return NumberExt::ToGeneralString(value);
}

void Currency::AddValue(double addedValue, bool saveAndNotify) {
  ChangeTo(value + addedValue, saveAndNotify);
}

void Currency::AddValue(const BigNumber& addedValue, bool saveAndNotify) {
  AddValue(addedValue.ToDouble(), saveAndNotify);
}

void Currency::ChangeTo(double newValue, bool saveAndNotify) {
  // A balance of 5 plus -8 becomes 0, with 5 in lastValue. NaN also becomes 0, because 0.0 stands
  // first in std::max.
  lastValue = std::exchange(value, std::min(std::max(0.0, newValue), DBL_MAX));
  if (saveAndNotify) SaveAndNotiy();
}

void Currency::SaveAndNotiy() {
  Notify();
  UserCurrency::Ins()->Save();
}

void Currency::Notify() {
  UserCurrency::Ins()->Notify({name});
}

void Currency::Subscibe(ObserverRef observer) {
  UserCurrency::Ins()->Subcribe(observer, {name});
}

void Currency::Unsubcribe(ObserverRef observer) {
  if (const Ref<UserCurrency> record = UserCurrency::Ins()) record->Unsubcribe(observer);
}

void BigCurrency::AddValue(const BigNumber& addedValue, bool saveAndNotify) {
  // This is the exact member, not the base class's double, which ChangeTo sets afterwards. Adding
  // 1 to 10^20 counts here though the double stays the same.
  value = std::max(value + addedValue, BigNumber());
  ChangeTo(value.ToDouble(), saveAndNotify);
}

}  // namespace edgewise
