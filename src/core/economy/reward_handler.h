#pragma once

#include <map>
#include <memory>
#include <span>

#include "core/catalogue/reward_config.h"
#include "core/singletons/singleton_mono.h"

namespace edgewise {

/// Grants rewards and saves what they changed.
class RewardHandler final : public SingletonMono<RewardHandler> {
 public:
  class IRewardApplier {
   public:
    virtual ~IRewardApplier() = default;
    virtual void Apply(const RewardConfig& reward) = 0;
  };

  /// Takes over the granting of one type of reward.
  void RegisterApplier(RewardType type, std::unique_ptr<IRewardApplier> applier) {
    appliers[type] = std::move(applier);
  }
  /// A reward that names an unknown currency or item is logged and skipped.
  void Apply(std::span<const RewardConfig> rewards);

 private:
  bool ApplyCurrency(const RewardConfig& reward);
  bool ApplyItem(const RewardConfig& reward);

  bool currencyUpdated = false;
  bool itemUpdated = false;
  std::map<RewardType, std::unique_ptr<IRewardApplier>> appliers;

  EDGEWISE_FIELDS(RewardHandler, (SingletonMono<RewardHandler>))
};

}  // namespace edgewise
