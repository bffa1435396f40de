#pragma once

#include <optional>

#include "core/wheel/ui_spin_item.h"
#include "core/widgets/ui_currency.h"
#include "core/widgets/ui_timer.h"
#include "engine/audio/audio_source.h"

namespace edgewise {

/// A prize wheel, on the object that shows its face. A spin draws its slot first, then turns the wheel or the
/// cursor onto it, and pays. One that is interrupted, by hiding the wheel or leaving the app, pays at once;
/// one that the process did not outlive pays when the wheel is next shown.
class UISpinController final : public Component, public IObserver {
 public:
  /// Null for an unknown `spinId`, and the wheel then does nothing.
  const SpinConfig* Config() const { return SpinSetting::Ins().Find(spinId); }
  /// Empty when the wheel has no such timer.
  Ref<Timer> FreeTimer() const;
  Ref<Timer> PremiumTimer() const;

  std::vector<Ref<UISpinItem>> SpinItems() const { return spinItems; }
  void AddSpinItem(UISpinItem& item);
  /// By the configuration's name.
  Ref<UISpinItem> FindSpinItem(const SpinItemConfig& itemConfig) const;
  UISpinItem& CalculateSelectedItem() const;

  /// Onto that slot, or else one drawn by weight. Ignored during a spin. The spin button sees to it that the
  /// player can pay.
  void Spin(Ref<UISpinItem> selectedItem = {});
  /// The form of Spin that a button can be bound to.
  void SpinAtRandom() { Spin(); }
  void UpdateUI();
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

  int spinId = -1;
  /// Degrees a second, on average.
  float angleSpeed = 750;
  /// Whole turns before the stop.
  float round = 10;
  /// Turns the cursor, about its pivot, over a wheel that stands still.
  bool spinCursor = false;
  /// The most degrees by which a stop misses the middle of its slot.
  float anglePadding = 15;
  Ref<AudioSource> spinSfx, bigWinSfx;
  Ref<UIPrice> price;
  Ref<Button> spinButton, adButton;
  Ref<UITimer> uiFreeTimer, uiPremiumTimer;
  Ref<Image> cursor;
  /// For a wheel with a premium timer.
  Asset<Texture> normalCursorSprite, normalBackgroundSprite, premiumCursorSprite, premiumBackgroundSprite;
  /// When the turning starts, and once the prize is paid.
  Event<> onStart, onStop;

  /// The slot of the current or the last spin.
  Ref<UISpinItem> SelectedItem;
  Signal<UISpinItem&> onEnded;
  /// Asks for an advertisement; the handler runs the action if it rewards.
  Signal<Action> onRequestAd;
  bool spining = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override { spinTween.Complete(); }

  void FollowTimer(Ref<Timer> timer, Ref<UITimer> countdown);
  /// Whether a spin begun now would be premium.
  bool IsPremium() const;
  float PrizeFactor() const { return IsPremium() ? Config()->multiplyValue : 1; }
  const PriceConfig& CurrentPrice() const { return IsPremium() ? Config()->premiumCost : Config()->cost; }
  void ShowButtons(bool showsSpin, bool showsAd);
  void ShowPremiumLooks();

  void ChargePrice();
  void BookSpin();
  void OnAdRewarded();
  void DoSpin();
  void OnSpinDone(UISpinItem& slot);
  /// Pays what a spin of this wheel left owed, and starts the timers that it started.
  void PayOwedSpin();
  /// Empty when nothing is owed; else whether the spin was the free one.
  std::optional<bool> PayOwedPrize();
  void StartTimers(bool wasFree);

  std::vector<Ref<UISpinItem>> spinItems;
  Tween spinTween;
  bool watchAdSpin = false;
  bool isPremiumSpin = false;
  bool awaitsAd_ = false;

  EDGEWISE_FIELDS(UISpinController, (Component), spinId, angleSpeed, round, spinCursor, anglePadding, spinSfx,
                  bigWinSfx, price, spinButton, adButton, uiFreeTimer, uiPremiumTimer, cursor,
                  normalCursorSprite, normalBackgroundSprite, premiumCursorSprite, premiumBackgroundSprite,
                  onStart, onStop)
};

}  // namespace edgewise
