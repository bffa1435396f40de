/*
 * Leads both buttons to GetReward, which closes the claim before it pays, so isOpen_ is what stops
 * a second tap or a late answer. OnGetReward multiplies the reward once the advertisement has
 * paid; NoThank leaves it as it stands.
 */
#include "screens/rewards/reward_claim.h"

#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(RewardClaim, OnGetReward, NoThank)

void RewardClaim::Open(Terms newTerms) {
  // Voids the former claim's advertisement and stops its pending reveal, so that neither acts on
  // the new terms.
  Close();
  terms_ = newTerms;
  isUsingX5 = false;
  isOpen_ = true;
}

void RewardClaim::Close() {
  isOpen_ = false;
  ad_.Void();
  StopRoutines();
  HideAll({btnGetX5Reward, btnNoThanks});
}

void RewardClaim::RevealNoThanks() {
  constexpr float kOfferAlone = 1.5f;
  if (isOpen_) StartRoutine(RevealAfter(kOfferAlone, btnNoThanks->Object()));
}

void RewardClaim::AskForAd(const std::string& placement, int level, Action onPaid) {
  if (isOpen_) ad_.Ask(this, placement, level, placement, std::move(onPaid));
}

void RewardClaim::OnGetReward() {
  AskForAd(adPlacement, UserSaveData::Ins()->currentLevel, [this] {
    isUsingX5 = true;
    terms_.reward *= kAdFactor;
    GetReward();
  });
}

void RewardClaim::NoThank() {
  if (!isOpen_) return;
  const auto& showInterstitial = GameEvent::Ins()->onShowInterAds;
  // With no listener nobody would run the callback, and the claim would never be paid.
  if (showInterstitial.Count() == 0) return GetReward();
  showInterstitial([this] { GetReward(); });
}

void RewardClaim::GetReward() {
  if (!isOpen_) return;
  // Comes before the payment and the signals, so whatever they set off finds the claim closed.
  // terms_ keeps its values for the lines below.
  Close();
  {
    // Holds the cleared fallback and the credited coins together, and ends before onCollected
    // tells the listeners.
    const LocalData::Transaction together;
    UserSaveData::Ins()->lastUnreceiveCoin = 0;
    UserSaveData::Ins()->Save();
    CoinPayout::Credit(terms_.reward);
  }
  onCollected();
  payout->Celebrate(terms_.reward, [this] { onCounted(); });
  GameEvent::Ins()->onResourceChanged("Source", terms_.isWin ? "Win_Round" : "Lose_Round",
                                      isUsingX5 ? "Ads" : "NoThank", "Coin", static_cast<int>(terms_.reward),
                                      terms_.reportedLevel);
}

}  // namespace edgewise
