#pragma once

#include "core/views/base_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rewards/ad_ticket.h"

namespace edgewise {

/// "DoubleReward": a wheel's prize, taken as it is or twice over for an advertisement. It is shown with one
/// ItemReward.
class DoubleRewardDialog final : public Dialog {
 public:
  struct ItemReward {
    Asset<Texture> icon;
    std::int64_t amountReward = 0;
    std::string nameReward;
    /// Stands between the name and the amount.
    std::string cross;
  };

  /// Opens the dialog, which calls `onClaim` exactly once. A prize that is still on offer is paid first.
  static void Offer(const ItemReward& reward, Owner wheel, std::function<void(int factor)> onClaim);

  void ClaimDoubleRewardBtnHandle();
  void CloseBtnHandle() { Claim(1); }

  Ref<Image> currentIcon, nextIcon;
  Ref<Text> currentReward, nextReward;

 private:
  void OnWillShow(const ViewParams& params) override;
  void Claim(int factor);

  Signal<int /*factor*/> OnClaimDoubleReward;
  AdTicket ad_;

  EDGEWISE_FIELDS(DoubleRewardDialog, (Dialog), currentIcon, nextIcon, currentReward, nextReward)
};

}  // namespace edgewise
