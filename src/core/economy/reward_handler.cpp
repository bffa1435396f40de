/*
 * Grants a list of rewards inside one LocalData transaction. A registered applier goes first;
 * otherwise the type selects ApplyCurrency or ApplyItem, which set a flag for the record they
 * touched. The flags let each record be saved once after the loop instead of once per reward.
 */
#include "core/economy/reward_handler.h"

#include "core/economy/user_currency.h"
#include "core/economy/user_inventory.h"
#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(RewardHandler)

void RewardHandler::Apply(std::span<const RewardConfig> rewards) {
  const LocalData::Transaction transaction;
  for (const RewardConfig& reward : rewards) {
    if (const auto applier = appliers.find(reward.type); applier != appliers.end()) {
      applier->second->Apply(reward);
    } else if (!(reward.type == RewardType::Currency ? ApplyCurrency(reward) : ApplyItem(reward))) {
      log::Error("Skipped a reward of the unknown {} {}", EnumName(reward.type), reward.rewardId);
    }
  }
  if (currencyUpdated) UserCurrency::Ins()->Save();
  if (itemUpdated) UserInventory::Ins()->Save();
}

bool RewardHandler::ApplyCurrency(const RewardConfig& reward) {
  const CurrencyConfig* config = reward.CurrencyConfig();
  const Ref<Currency> currency = config ? UserCurrency::Ins()->Get(config->name) : nullptr;
  if (!currency) return false;
  // Passing false skips both the save and the notification, so observers are told separately and
  // the save is left to Apply.
  currency->AddValue(reward.amount, false);
  currency->Notify();
  return currencyUpdated = true;
}

bool RewardHandler::ApplyItem(const RewardConfig& reward) {
  // AddItem throws for an id that is neither owned nor in the catalogue, which would end the loop
  // in Apply.
  if (!reward.ItemConfig()) return false;
  UserInventory::Ins()->AddItem(reward.rewardId, static_cast<int>(reward.amount));
  return itemUpdated = true;
}

}  // namespace edgewise
