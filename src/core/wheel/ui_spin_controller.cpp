/*
 * Runs a prize wheel from the press of a button to the payment, in an order that survives
 * interruption. Spin fixes the slot first, waits for an advertisement if one is needed, and then
 * DoSpin books price and prize in UserSpins before anything turns. The end of the tween leads to
 * OnSpinDone, which takes the debt out of the record, applies it and starts the timers. OnEnable
 * settles a debt left by an earlier run through the same PayOwedPrize. Timer ends and currency
 * changes come back through UpdateUI, which does nothing while `spining` is set.
 */
#include "core/wheel/ui_spin_controller.h"

#include <numeric>

#include "core/economy/reward_handler.h"
#include "core/economy/user_currency.h"
#include "core/helpers/list_ext.h"
#include "core/records/local_data.h"
#include "core/timers/tick_timer.h"
#include "core/wheel/user_spins.h"
#include "core/wheel/wheel_turn.h"
#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {
namespace {

bool IsCountingDown(const Ref<Timer>& timer) {
  return timer && timer->Started && !timer->Finished();
}

/// A timer that has run out ignores a start until someone has noticed its end.
void StartAndSave(const Ref<Timer>& timer) {
  if (!timer) return;
  timer->CheckEnd();
  timer->Start();
  UserTimer::Ins()->Save();
}

}  // namespace

EDGEWISE_COMPONENT(UISpinController, SpinAtRandom, UpdateUI)

Ref<Timer> UISpinController::FreeTimer() const {
  return Config() ? UserTimer::Ins()->FindOrCreate(Config()->freeSpinTimer) : nullptr;
}

Ref<Timer> UISpinController::PremiumTimer() const {
  return Config() ? UserTimer::Ins()->FindOrCreate(Config()->premiumSpinTimer) : nullptr;
}

bool UISpinController::IsPremium() const {
  // A null Config() gives a null PremiumTimer(), so the left side fails first and Config() is not
  // dereferenced.
  return IsCountingDown(PremiumTimer()) && !Config()->watchAd;
}

void UISpinController::OnEnable() {
  if (!Config()) return;
  PayOwedSpin();
  if (price) {
    price->SetPrice(Config()->cost);
    price->Object().SetActive(!Config()->watchAd);
  }
  FollowTimer(FreeTimer(), uiFreeTimer);
  FollowTimer(PremiumTimer(), uiPremiumTimer);
  UserCurrency::Ins()->Subcribe(this, {Config()->cost.currency});
}

void UISpinController::FollowTimer(Ref<Timer> timer, Ref<UITimer> countdown) {
  if (!timer) return;
  TimerListener::Ins()->Listen(*timer);
  timer->OnEnded.Add(this, &UISpinController::UpdateUI);
  if (!countdown) return;
  countdown->SetTimer(timer);
  countdown->UpdateUI();
}

void UISpinController::OnDisable() {
  // Completing the tween runs OnSpinDone, so a spin in progress pays here, before the
  // subscriptions below are removed.
  spinTween.Complete();
  // An advertisement that never rewarded must not keep the buttons hidden for good.
  spining = false;
  const Ref<UserCurrency> currencies = UserCurrency::Ins();
  if (!currencies) return;
  currencies->Unsubcribe(this);
  for (const Ref<Timer>& timer : {FreeTimer(), PremiumTimer()}) {
    if (timer) timer->OnEnded.Remove(this);
  }
}

// A paused app may never come back.
void UISpinController::OnAppPause(bool isPaused) {
  if (isPaused) spinTween.Complete();
}

void UISpinController::AddSpinItem(UISpinItem& item) {
  // A slot adds itself each time it is enabled. One that is already listed must be skipped, or its
  // ratio would count twice in the draw.
  if (std::ranges::count(spinItems, Ref(item)) > 0) return;
  spinItems.emplace_back(item);
  item.SetMultiplyValue(PrizeFactor());
}

Ref<UISpinItem> UISpinController::FindSpinItem(const SpinItemConfig& itemConfig) const {
  return ArrayExt::Find(spinItems, [&](const Ref<UISpinItem>& item) {
    return item->Config() && item->Config()->name == itemConfig.name;
  });
}

UISpinItem& UISpinController::CalculateSelectedItem() const {
  const std::vector<int> ratios = ListExt::Map(spinItems, [](const Ref<UISpinItem>& item) {
    if (!item->Config()) throw std::logic_error(item->Object().Path() + " names no slot of its wheel");
    return item->Config()->ratio;
  });
  // The ratios need not add up to 100, because the draw runs from 0 to their sum: 1, 3 and 6 give
  // a total of 10, and the last slot six chances in ten.
  const float total = std::accumulate(ratios.begin(), ratios.end(), 0.f);
  return *spinItems[PickSpinSlot(ratios, Random().Float(0, total))];
}

void UISpinController::Spin(Ref<UISpinItem> selectedItem) {
  if (spining || !Config()) return;
  SelectedItem = selectedItem ? *selectedItem : CalculateSelectedItem();
  ShowButtons(false, false);
  spining = true;
  isPremiumSpin = IsPremium();
  // An advertisement is requested only while the free timer counts down and a handler is there to
  // answer. With the timer idle, `watchAdSpin` is false and BookSpin marks the spin as the free
  // one.
  awaitsAd_ = watchAdSpin = Config()->watchAd && onRequestAd.Count() > 0 && IsCountingDown(FreeTimer());
  if (watchAdSpin) {
    return onRequestAd([self = Ref(this)] {
      if (self) self->OnAdRewarded();
    });
  }
  DoSpin();
}

void UISpinController::ChargePrice() {
  UserCurrency::Ins()
      ->Get(Config()->cost.currency)
      ->AddValue(-static_cast<double>(CurrentPrice().value), true);
}

// The price is never stored without the prize that it bought.
void UISpinController::BookSpin() {
  OwedSpin spin{SelectedItem->Config()->reward.Clone(), Config()->watchAd && !watchAdSpin};
  // Multiplied before it is stored, so that paying the debt in a later run needs no premium state:
  // with a multiplyValue of 2, a prize of 50 is owed as 100.
  if (isPremiumSpin) spin.prize.Multiply(Config()->multiplyValue);
  const LocalData::Transaction transaction;
  if (!Config()->watchAd) ChargePrice();
  UserSpins::Ins()->owed[spinId] = spin;
  UserSpins::Ins()->Save();
}

// The wheel may have been hidden, or shown anew, while the advertisement played.
void UISpinController::OnAdRewarded() {
  // Clearing the flag as it is read lets one request start one spin, even if the handler runs the
  // action twice.
  if (!std::exchange(awaitsAd_, false)) return;
  ShowButtons(false, false);
  spining = true;
  DoSpin();
  if (!IsRunning()) spinTween.Complete();
}

void UISpinController::DoSpin() {
  BookSpin();
  if (spinSfx) spinSfx->Play();
  SceneObject& turning = spinCursor ? cursor->Object() : Object();
  onStart();
  spinTween = TurnToSlot(turning, SelectedItem->Object(), {round, angleSpeed, anglePadding, spinCursor});
  spinTween.OnComplete(this, [this] { OnSpinDone(*SelectedItem); });
}

// Pays, quiets the turning, tells the listeners, cheers a big win, and only then starts the timers; the
// prize and the timers reach the store in one write.
void UISpinController::OnSpinDone(UISpinItem& slot) {
  const SpinItemConfig& prize = *slot.Config();
  // Must be cleared before UpdateUI below, which returns early while it is set and would leave the
  // buttons hidden.
  spining = false;
  spinTween = {};
  {
    const LocalData::Transaction together;
    const std::optional<bool> wasFree = PayOwedPrize();
    if (spinSfx) spinSfx->Stop();
    onEnded(slot);
    onStop();
    if (bigWinSfx && Config()->IsBiggestReward(prize.id)) bigWinSfx->Play();
    // Tests whether a prize was paid, not whether the spin was free: an optional that holds false
    // still starts the premium timer.
    if (wasFree) StartTimers(*wasFree);
  }
  UpdateUI();
  log::Info("Selectd item: {}", prize.name);
}

// The prize of a free spin is never stored without its cool-down.
void UISpinController::PayOwedSpin() {
  const LocalData::Transaction together;
  if (const std::optional<bool> wasFree = PayOwedPrize()) StartTimers(*wasFree);
}

std::optional<bool> UISpinController::PayOwedPrize() {
  // Extracting removes the debt and hands it over in one step, so a second call finds nothing and
  // the prize is not paid twice.
  const auto entry = UserSpins::Ins()->owed.extract(spinId);
  if (!entry) return std::nullopt;
  UserSpins::Ins()->Save();
  RewardHandler::Ins()->Apply({&entry.mapped().prize, 1});
  return entry.mapped().wasFree;
}

void UISpinController::StartTimers(bool wasFree) {
  if (wasFree) StartAndSave(FreeTimer());
  StartAndSave(PremiumTimer());
}

void UISpinController::UpdateUI() {
  if (spining || !Config()) return;
  if (Config()->watchAd) {
    const bool isCoolingDown = IsCountingDown(FreeTimer());
    return ShowButtons(!isCoolingDown, isCoolingDown);
  }
  // This replaces the price on the tag, so it must run before UpdateUI and UserCanBuy, which judge
  // the price that was set last.
  if (PremiumTimer()) ShowPremiumLooks();
  price->UpdateUI();
  ShowButtons(true, false);
  spinButton->interactable = price->UserCanBuy();
}

void UISpinController::ShowButtons(bool showsSpin, bool showsAd) {
  spinButton->Object().SetActive(showsSpin);
  if (adButton) adButton->Object().SetActive(showsAd);
}

void UISpinController::ShowPremiumLooks() {
  Get<Image>()->sprite = IsPremium() ? premiumBackgroundSprite : normalBackgroundSprite;
  cursor->sprite = IsPremium() ? premiumCursorSprite : normalCursorSprite;
  for (const Ref<UISpinItem>& item : spinItems) item->SetMultiplyValue(PrizeFactor());
  price->SetPrice(CurrentPrice());
}

}  // namespace edgewise
