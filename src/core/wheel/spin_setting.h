#pragma once

#include <span>

#include "core/catalogue/reward_config.h"

namespace edgewise {

/// One prize slot.
struct SpinItemConfig : BaseData {
  using BaseData::BaseData;

  Asset<Texture> icon;
  RewardConfig reward = RewardConfig::Create();
  /// Stands beside the amount.
  std::string unitName;
  /// Its weight in the draw.
  int ratio = 100;
  /// What the odds list says: 0.25 reads "25.00%".
  float ratioPercent = 100;
  std::string description;

  EDGEWISE_FIELDS(SpinItemConfig, (BaseData), icon, reward, unitName, ratio, ratioPercent, description)
};

/// One wheel: its prizes, and either a price or a free spin on a cool-down.
struct SpinConfig : BaseData {
  using BaseData::BaseData;

  const SpinItemConfig* Find(int itemId) const { return FindBy(spinItems, &SpinItemConfig::id, itemId); }
  /// Of slots that share the largest amount, only the first.
  bool IsBiggestReward(int itemId) const;
  void Check(const ContentNode& node) const;

  /// Free while `freeSpinTimer` is not running; otherwise a spin takes an advertisement.
  bool watchAd = false;
  /// What a premium spin multiplies its prize by.
  float multiplyValue = 3;
  /// The currency of `cost` pays for both.
  PriceConfig cost, premiumCost;
  /// Every spin starts this timer, and a paid spin is premium while it runs. -1 for none.
  int premiumSpinTimer = -1;
  int freeSpinTimer = -1;
  std::vector<SpinItemConfig> spinItems;

  EDGEWISE_FIELDS(SpinConfig, (BaseData), watchAd, multiplyValue, cost, premiumCost, premiumSpinTimer,
                  freeSpinTimer, spinItems)
};

struct SpinSetting : SingletonScriptObject<SpinSetting> {
  const SpinConfig* Find(int spinId) const { return FindBy(spins, &SpinConfig::id, spinId); }

  std::vector<SpinConfig> spins;

  EDGEWISE_FIELDS(SpinSetting, (), spins)
};

/// The position of the weight that a roll from 0 to their sum lands on, counting from the lightest up. The
/// lightest also takes the roll that equals the sum. Throws when there are no weights.
std::size_t PickSpinSlot(std::span<const int> ratios, float roll);

}  // namespace edgewise
