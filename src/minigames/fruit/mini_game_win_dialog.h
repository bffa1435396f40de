#pragma once

#include "core/views/base_view.h"
#include "engine/ui/text.h"
#include "screens/rewards/reward_claim.h"

namespace edgewise {

/// Pays the coins of a fruit game, and leads on to the skin offer. Shown with the coins, a std::int64_t.
class MiniGameWinDialog final : public Dialog {
 public:
  void OnGetReward() { claim->OnGetReward(); }
  void NoThank() { claim->NoThank(); }
  void GetReward() { claim->GetReward(); }
  void ShowUnlockSkin();

  Ref<Text> rewardTxt;
  Ref<RewardClaim> claim;
  /// For the resource report.
  bool isWin = true;

 private:
  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;
  void ShowAmount();

  EDGEWISE_FIELDS(MiniGameWinDialog, (Dialog), rewardTxt, claim, isWin)
};

}  // namespace edgewise
