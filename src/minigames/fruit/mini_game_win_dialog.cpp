#include "minigames/fruit/mini_game_win_dialog.h"

#include "core/helpers/number_ext.h"
#include "engine/scene/register.h"
#include "engine/ui/text.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(MiniGameWinDialog, OnGetReward, NoThank)

void MiniGameWinDialog::OnCreate() {
  claim->onCollected.Add(this, &MiniGameWinDialog::ShowAmount);
  claim->onCounted.Add(this, &MiniGameWinDialog::ShowUnlockSkin);
}

void MiniGameWinDialog::OnWillShow(const ViewParams& params) {
  claim->Open({.reward = ParamAt<std::int64_t>(params, 0),
               .isWin = isWin,
               .reportedLevel = UserSaveData::Ins()->currentLevel + 1});
  ShowAmount();
  // Five times nothing is not worth an advertisement: with no coins won, the dialog only lets the player go
  // on, and says so.
  const bool hasCoins = claim->Reward() > 0;
  SetShown(claim->btnGetX5Reward, hasCoins);
  claim->btnNoThanks->Object().GetInChildren<Text>()->SetText(hasCoins ? "No thanks" : "Continue");
  if (hasCoins) return claim->RevealNoThanks();
  SetShown(claim->btnNoThanks, true);
}

void MiniGameWinDialog::ShowAmount() {
  constexpr int kDigits = 5;
  rewardTxt->SetText(NumberExt::ToShortString(claim->Reward(), kDigits, 0, ","));
}

void MiniGameWinDialog::ShowUnlockSkin() {
  ViewManager::Ins()->Show("UnlockSkin");
  Hide();
}

}  // namespace edgewise
