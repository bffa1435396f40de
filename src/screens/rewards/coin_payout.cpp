/*
 * Adds coins to the player's cash and lets the counter on screen catch up afterwards. Credit
 * changes the balance and saves it; Celebrate then starts a burst of flying coins and a count-up
 * that runs independently of it. The counter shows the balance less uncounted_, so Credit has to
 * come first, or the number would drop by the amount before it climbs.
 */
#include "screens/rewards/coin_payout.h"

#include "core/economy/user_currency.h"
#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/game_event.h"
#include "screens/rewards/bundle_reward_movement.h"
#include "screens/rewards/figures.h"
#include "screens/rewards/move_anims.h"
#include "screens/rewards/start_anims.h"

namespace edgewise {

EDGEWISE_COMPONENT(CoinPayout)

void CoinPayout::Credit(std::int64_t amount) {
  // With false the counters are not told of the change; Notify makes up for it when the count-up
  // ends.
  UserCurrency::Ins()->Cash().AddValue(static_cast<double>(amount), false);
  UserCurrency::Ins()->Save();
}

void CoinPayout::Celebrate(std::int64_t amount, Action onCounted, CoinBurst burst) {
  // Checked only when the delay is over: a screen that is not running by then gets no coins, but
  // its count-up still runs.
  const Action fly = [this, burst] {
    if (IsRunning()) ShowAnimGold(burst);
  };
  burst.delay > 0 ? void(AfterReal(burst.delay, fly)) : fly();
  UpdateUIWhenRunAnim(amount, burst.delay, std::move(onCounted));
}

void CoinPayout::ShowAnimGold(CoinBurst burst) {
  constexpr float kCurveOffset = 50, kFadeOffset = -0.3f;
  const RewardFlight flight{.startDuration = 0.5f,
                            .moveDuration = 0.5f,
                            .endDuration = 0.2f,
                            .startAnim = std::make_shared<BounceAnim>(),
                            .moveAnim = std::make_shared<MoveSplineAndFade>(kCurveOffset, kFadeOffset),
                            .callBack = [self = Ref(this)] {
                              // A coin can land after this component is gone, hence the Ref that
                              // is tested first.
                              if (self && self->IsRunning()) self->OnCoinArrived();
                            }};
  // Int leaves out its upper bound, so the 1 added to `most` lets that number be drawn too.
  BundleRewardMovement::Ins()->DoUIAnimRewardMovement(
      cashSprite, burst.origin, *Object().GetInParents<Canvas>(),
      CosmeticRandom().Int(burst.fewest, burst.most + 1), uiCurrency->valueText->GetRect(), flight);
}

void CoinPayout::OnCoinArrived() {
  sfxMoney->Play("Click");
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::MONEY_ADD);
}

void CoinPayout::UpdateUIWhenRunAnim(std::int64_t amount, float delay, Action callback) {
  constexpr float kFlightTime = 1, kCountTime = 0.7f;
  uncounted_ += amount;
  // Takes off only what was added since the last step: for 100 coins, steps at 30 and 70 bring
  // uncounted_ from 100 to 70 and then 30. Each celebration keeps its own `counted`, so
  // overlapping ones can share uncounted_.
  const auto count = [this, counted = std::int64_t{0}](std::int64_t now) mutable {
    uncounted_ -= now - std::exchange(counted, now);
    ShowCounted();
  };
  TweenValue(this, std::int64_t{0}, amount, kCountTime, count)
      .SetDelay(delay + kFlightTime)
      .RealTime()
      .OnComplete(this, [this, callback] {
        // With celebrations overlapping, only the one that brings the rest to zero notifies;
        // earlier, part of the balance would still be uncounted.
        if (uncounted_ == 0) UserCurrency::Ins()->Cash().Notify();
        if (callback) callback();
      });
}

void CoinPayout::ShowCounted() {
  const auto balance = static_cast<std::int64_t>(UserCurrency::Ins()->Cash().Value());
  uiCurrency->valueText->SetText(Figure(balance - uncounted_));
}

}  // namespace edgewise
