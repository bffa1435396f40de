#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/prize_config.h"

namespace edgewise {

/// One slot of a lucky wheel: it shows a table's row, and pays it.
class SlotSpinItem final : public Component {
 public:
  /// A coin slot draws its prize anew.
  void SetUp(const SlotSpinRatio& row);
  /// Makes even the top slot show `currentSlot` as an ordinary prize.
  void ForceSetUpNormalSlot();
  void CashReward();
  std::int64_t CASHREWARD() const { return cashReward; }
  std::int64_t GetAmountReward() const;
  /// Grants and saves coins or boosts. The top reward is the wheel's own business.
  void ClaimReward(int factor);
  bool Holds(SlotSpinType kind) const { return currentSlot.typeItem == kind; }

  Ref<Image> iconImg;
  Ref<SceneObject> topObj;
  Ref<Text> nameTxt;
  /// It sits at angle 0 of a wheel that has a top reward.
  bool isTopReward = false;
  SlotSpinRatio currentSlot;

 private:
  void Present(bool asTop);

  std::int64_t cashReward = 0;

  EDGEWISE_FIELDS(SlotSpinItem, (Component), iconImg, topObj, nameTxt)
};

}  // namespace edgewise
