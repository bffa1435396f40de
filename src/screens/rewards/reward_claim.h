#pragma once

#include "engine/ui/button.h"
#include "screens/rewards/ad_ticket.h"
#include "screens/rewards/coin_payout.h"

namespace edgewise {

/// The coins of a finished level, taken fivefold for an advertisement or as they are. A claim pays once,
/// whatever is tapped and however late an advertisement answers, and paying clears the record's fallback
/// for unclaimed coins in the same save.
class RewardClaim final : public Component {
 public:
  static constexpr int kAdFactor = 5;

  struct Terms {
    std::int64_t reward = 0;
    /// For the resource report.
    bool isWin = true;
    int reportedLevel = 0;
  };

  /// Starts a new claim, with both buttons hidden.
  void Open(Terms newTerms);
  bool IsOpen() const { return isOpen_; }
  /// Multiplied once the advertisement has paid.
  std::int64_t Reward() const { return terms_.reward; }
  /// Ends the claim without paying.
  void Close();
  /// Brings in "No thanks" once the offer has had its moment.
  void RevealNoThanks();
  /// Asks for a rewarded advertisement, and runs `onPaid` only if this claim is still open by then.
  void AskForAd(const std::string& placement, int level, Action onPaid);

  void OnGetReward();
  void NoThank();
  void GetReward();

  /// When the coins have been credited, and when the counter has caught up with them.
  Signal<> onCollected, onCounted;

  Ref<Button> btnGetX5Reward, btnNoThanks;
  Ref<CoinPayout> payout;
  /// The placement of the fivefold offer.
  std::string adPlacement;

 private:
  Terms terms_;
  bool isUsingX5 = false;
  bool isOpen_ = false;
  AdTicket ad_;

  EDGEWISE_FIELDS(RewardClaim, (Component), btnGetX5Reward, btnNoThanks, payout, adPlacement)
};

}  // namespace edgewise
