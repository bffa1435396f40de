/*
 * Init leaves at least one currency, which the front() calls in reward_config.h rely on.
 */
#include "core/catalogue/currency_setting.h"

#include "core/singletons/define_settings.h"
#include "engine/render/texture.h"

namespace edgewise {

EDGEWISE_SETTINGS(CurrencySetting)

void CurrencySetting::Init() {
  if (currencies.empty()) currencies.emplace_back(kCashName);
}

}  // namespace edgewise
