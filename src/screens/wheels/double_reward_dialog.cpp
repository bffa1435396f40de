/*
 * Shows a prize at its plain and doubled amounts and tells the wheel which factor was taken. Offer
 * stores the wheel's callback before the view is shown; the close button and the ad's callback
 * both end in Claim, with 1 or 2.
 */
#include "screens/wheels/double_reward_dialog.h"

#include "core/views/dialog_manager.h"
#include "engine/scene/register.h"
#include "screens/rewards/figures.h"

namespace edgewise {

static constexpr const char* kName = "DoubleReward";
static constexpr int kAdFactor = 2;

EDGEWISE_COMPONENT(DoubleRewardDialog, ClaimDoubleRewardBtnHandle, CloseBtnHandle)

void DoubleRewardDialog::Offer(const ItemReward& reward, Owner wheel, std::function<void(int)> onClaim) {
  DoubleRewardDialog& dialog = *DialogManager::Ins()->FindDialog<DoubleRewardDialog>(kName);
  // The two wheels can be open at once.
  dialog.Claim(1);
  dialog.OnClaimDoubleReward.Assign(wheel, std::move(onClaim));
  DialogManager::Ins()->ShowWithParams(kName, {reward});
}

void DoubleRewardDialog::OnWillShow(const ViewParams& params) {
  const auto reward = ParamAt<ItemReward>(params, 0);
  currentIcon->sprite = nextIcon->sprite = reward.icon;
  const std::string caption = reward.nameReward + reward.cross;
  currentReward->SetText(caption + PrizeFigure(reward.amountReward));
  nextReward->SetText(caption + PrizeFigure(reward.amountReward * kAdFactor));
}

void DoubleRewardDialog::ClaimDoubleRewardBtnHandle() {
  ad_.Ask(this, "spinx2reward", "rewardx2", [this] { Claim(kAdFactor); });
}

void DoubleRewardDialog::Claim(int factor) {
  ad_.Void();
  // The signal is emptied before it is called, so a repeated Claim reaches no one and a prize is
  // answered once.
  std::exchange(OnClaimDoubleReward, {})(factor);
  Hide();
}

}  // namespace edgewise
