#pragma once

#include <map>
#include <memory>

#include "core/economy/currency.h"
#include "core/records/user_data.h"

namespace edgewise {

/// The player's money: one Currency for each that is configured.
class UserCurrency final : public UserRecord<UserCurrency> {
 public:
  /// Empty for an unknown name.
  Ref<Currency> Get(std::string_view name) const;
  Currency& Cash() const { return *Get(kCashName); }

  void OnLoad() override;

  std::map<std::string, std::unique_ptr<Currency>, std::less<>> list;

  EDGEWISE_FIELDS(UserCurrency, (), list)
};

}  // namespace edgewise
