#pragma once

#include <vector>

#include "core/settings/base_data.h"
#include "engine/content/library.h"

/// The tables of the star meter, the two wheels and the chest room.
namespace edgewise {

class Texture;

struct StarProgressConfig : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  int progressStepCount = 0;
  /// Seconds from a full meter to an empty one.
  int refeshTime = 0;
  /// The stars at each milestone, ascending.
  std::vector<int> progressStepStarAmount;

  EDGEWISE_FIELDS(StarProgressConfig, (BaseData), progressStepCount, refeshTime, progressStepStarAmount)
};

enum class SlotSpinType { CASH_X2, CASH, POWER_BOOST, DEFEND_BOOST, HP_BOOST, TOP_REWARD };
EDGEWISE_ENUM(SlotSpinType, CASH_X2, CASH, POWER_BOOST, DEFEND_BOOST, HP_BOOST, TOP_REWARD)

/// Row i of a table goes on slot i; further rows only add weight to a kind.
inline constexpr int kWheelSlots = 6;
/// Coin prizes are whole multiples of this.
inline constexpr int kSmallestCoinPrize = 10;

/// One slot of a wheel.
struct SlotSpinRatio {
  void Check(const ContentNode& node) const;

  SlotSpinType typeItem = SlotSpinType::CASH_X2;
  Asset<Texture> icon;
  int ratio = 0;
  /// Added to the weight for each spin that missed the top reward.
  int openRatio = 0;
  int amountReward = 0;
  bool isTopReward = false;

  EDGEWISE_FIELDS(SlotSpinRatio, (), typeItem, icon, ratio, openRatio, amountReward, isTopReward)
};

/// The weights of one showing of the lucky wheel.
struct LuckySpinTimes : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  bool isUseOpenRatio = false;
  /// The first spin, and the second too with `isUseOpenRatio`.
  std::vector<SlotSpinRatio> luckySpinRate;
  std::vector<SlotSpinRatio> luckySpinRate1;

  EDGEWISE_FIELDS(LuckySpinTimes, (BaseData), isUseOpenRatio, luckySpinRate, luckySpinRate1)
};

struct LuckySpinConfig : BaseData {
  using BaseData::BaseData;

  /// By showing; the last serves all later ones.
  std::vector<LuckySpinTimes> luckySpinTimes;

  EDGEWISE_FIELDS(LuckySpinConfig, (BaseData), luckySpinTimes)
};

/// The free-spin wheel.
struct MMLuckySpinConfig : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  int levelUnlock = 0;
  /// Hours between free spins.
  int refeshTime = 0;
  std::vector<SlotSpinRatio> mmLuckySpinRate;

  EDGEWISE_FIELDS(MMLuckySpinConfig, (BaseData), levelUnlock, refeshTime, mmLuckySpinRate)
};

enum class TypeItemGacha { CASH, WEAPON };
EDGEWISE_ENUM(TypeItemGacha, CASH, WEAPON)

struct GachaRateItem {
  void Check(const ContentNode& node) const;

  TypeItemGacha typeItem = TypeItemGacha::CASH;
  int ratio = 0;
  /// Added to the weight after each chest of coins, while the sword is still to be won.
  int openRatio = 0;

  EDGEWISE_FIELDS(GachaRateItem, (), typeItem, ratio, openRatio)
};

/// The weights of one visit to the chest room.
struct GachaRateTime : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  std::vector<GachaRateItem> gachaRate;

  EDGEWISE_FIELDS(GachaRateTime, (BaseData), gachaRate)
};

struct GachaConfig : BaseData {
  using BaseData::BaseData;

  /// By visit; the last serves all later ones.
  std::vector<GachaRateTime> gachaRateTimes;

  EDGEWISE_FIELDS(GachaConfig, (BaseData), gachaRateTimes)
};

}  // namespace edgewise
