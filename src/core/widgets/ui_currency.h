#pragma once

#include "core/economy/currency.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// A counter that follows one of the player's currencies while it is enabled.
class UICurrency final : public Component, public IObserver {
 public:
  void UpdateUI();
  void ShowLastValue() { ShowLastValueWithPercent(0); }
  /// Stepping `percent` from 0 to 1 counts up from the value before the last change.
  void ShowLastValueWithPercent(float percent);
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

  int digit = 8;
  Ref<Image> icon;
  Ref<Text> valueText;
  std::string currencyName;
  /// Empty when the name is unknown.
  Ref<edgewise::Currency> Currency;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowValue(double value);

  EDGEWISE_FIELDS(UICurrency, (Component), digit, icon, valueText, currencyName)
};

/// A price tag, grey while the player cannot pay it.
class UIPrice final : public Component {
 public:
  void SetPrice(const PriceConfig& price);
  Ref<edgewise::Currency> Currency() const;
  bool UserCanBuy() const;
  void UpdateUI();

  std::string currencyName;
  Ref<Image> icon;
  Ref<Text> priceText;
  PriceConfig Price;

  EDGEWISE_FIELDS(UIPrice, (Component), currencyName, icon, priceText)
};

}  // namespace edgewise
