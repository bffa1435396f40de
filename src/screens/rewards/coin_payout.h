#pragma once

#include "core/audio/sfx_player.h"
#include "core/widgets/ui_currency.h"

namespace edgewise {

/// Where on the canvas a payout's coins spring from, and how many at least and at most.
struct CoinBurst {
  Vec2 origin{0};
  int fewest = 20, most = 29;
  /// Real time for which the flight and the count-up wait.
  float delay = 0;
};

/// A screen's coin counter, paid into with a flight of coins and a count-up. The coins are the player's at
/// once; only the display lags. templates/kit/coin_payout.json is one, ready to use.
class CoinPayout final : public Component {
 public:
  /// Credits and saves the coins, and leaves the counters as they are until Celebrate.
  static void Credit(std::int64_t amount);
  /// Shows credited coins arriving. `onCounted` comes 1.7 s of real time later, also on a hidden screen.
  /// Celebrations may overlap.
  void Celebrate(std::int64_t amount, Action onCounted = {}, CoinBurst burst = {});
  void Pay(std::int64_t amount, Action onCounted = {}, CoinBurst burst = {}) {
    Credit(amount);
    Celebrate(amount, std::move(onCounted), burst);
  }

  Asset<Texture> cashSprite;
  Ref<UICurrency> uiCurrency;
  Ref<SfxPlayer> sfxMoney;

 private:
  void ShowAnimGold(CoinBurst burst);
  void OnCoinArrived();
  void UpdateUIWhenRunAnim(std::int64_t amount, float delay, Action callback);
  void ShowCounted();

  /// Coins that are being celebrated, and that the counter does not show yet.
  std::int64_t uncounted_ = 0;

  EDGEWISE_FIELDS(CoinPayout, (Component), cashSprite, uiCurrency, sfxMoney)
};

}  // namespace edgewise
