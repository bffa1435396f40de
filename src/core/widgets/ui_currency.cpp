/*
 * Shows amounts of currency in two ways. The counter observes its currency and redraws itself on
 * each notice, while the price tag observes nothing: its owner calls SetPrice, then UpdateUI to
 * colour it by what the player can afford.
 */
#include "core/widgets/ui_currency.h"

#include "core/economy/user_currency.h"
#include "core/helpers/number_ext.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UICurrency, UpdateUI, ShowLastValue, ShowLastValueWithPercent)
EDGEWISE_COMPONENT(UIPrice, UpdateUI)

void UICurrency::OnEnable() {
  // Looked up on enabling, so a later change of `currencyName` is not followed until the counter
  // is enabled again.
  Currency = UserCurrency::Ins()->Get(currencyName);
  if (Currency) Currency->Subscibe(this);
}

void UICurrency::OnDisable() {
  if (Currency) Currency->Unsubcribe(this);
}

void UICurrency::UpdateUI() {
  if (!Currency) return;
  icon->sprite = Currency->Icon();
  ShowValue(Currency->Value());
}

void UICurrency::ShowLastValueWithPercent(float percent) {
  // After a change from 100 to 150, a percent of 0.5 shows 125.
  if (Currency) ShowValue(Currency->LastValue() + Currency->DiffFromLastValue() * percent);
}

void UICurrency::ShowValue(double value) {
  valueText->SetText(NumberExt::ToShortString(value, digit, 0, ","));
}

void UIPrice::SetPrice(const PriceConfig& price) {
  constexpr int kDigits = 6;
  Price = price;
  currencyName = price.currency;
  priceText->SetText(NumberExt::ToShortString(price.value, kDigits, 0, ","));
  icon->sprite = price.Currency() ? price.Currency()->icon : nullptr;
  icon->SetNativeSize();
}

Ref<Currency> UIPrice::Currency() const {
  return UserCurrency::Ins()->Get(currencyName);
}

bool UIPrice::UserCanBuy() const {
  // A price in an unknown currency counts as one that the player cannot pay.
  return Currency() && Currency()->Value() >= static_cast<double>(Price.value);
}

void UIPrice::UpdateUI() {
  constexpr Color kTooDear = Color::FromBytes(109, 110, 113);
  priceText->color = UserCanBuy() ? kWhite : kTooDear;
}

}  // namespace edgewise
