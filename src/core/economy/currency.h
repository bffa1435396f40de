#pragma once

#include "core/catalogue/currency_setting.h"
#include "core/helpers/big_number.h"
#include "core/records/observer.h"

namespace edgewise {

/// What the player owns of one currency; never less than nothing. Its name is its observers' scope.
class Currency : public Tracked {
 public:
  Currency() = default;
  explicit Currency(const CurrencyConfig& config)
      : id(config.id), name(config.name), value(config.initValue) {}

  /// Null for a stored currency that is no longer configured.
  const CurrencyConfig* Config() const;
  Asset<Texture> Icon() const { return Config() ? Config()->icon : nullptr; }
  const std::string& Name() const { return Config() ? Config()->name : name; }

  double Value() const { return value; }
  /// The amount before the last change.
  double LastValue() const { return lastValue; }
  double DiffFromLastValue() const { return value - lastValue; }
  virtual std::string ValueString() const;

  /// Spending is adding a negative amount; the caller checks the balance first.
  virtual void AddValue(double addedValue, bool saveAndNotify);
  virtual void AddValue(const BigNumber& addedValue, bool saveAndNotify);

  void SaveAndNotiy();
  void Notify();
  void Subscibe(ObserverRef observer);
  /// Leaves every currency, not only this one.
  void Unsubcribe(ObserverRef observer);

  int id = 0;
  std::string name;
  double value = 0;
  double lastValue = 0;

 protected:
  void ChangeTo(double newValue, bool saveAndNotify);

  EDGEWISE_FIELDS(Currency, (), id, name, value)
};

/// A currency that stays exact beyond the range of a double, which only follows it.
class BigCurrency final : public Currency {
 public:
  explicit BigCurrency(const Currency& plain) : Currency(plain), value(plain.value) {}

  std::string ValueString() const override { return value.ToString(); }
  void AddValue(double addedValue, bool saveAndNotify) override {
    AddValue(BigNumber(addedValue), saveAndNotify);
  }
  void AddValue(const BigNumber& addedValue, bool saveAndNotify) override;

  BigNumber value;
};

}  // namespace edgewise
