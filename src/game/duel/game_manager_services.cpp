/*
 * Connects the duel to haptics, ads, analytics, logs and the free spin. ListenForServices hooks
 * the handlers to the game's event hub, and from then on events drive nearly all of the flow: a
 * level's start arms the ad flags and its clock, and its end reads that clock for the reports. The
 * ad handlers share shouldShowInter and FreeInterPassCnt, and leave labels on the tracking manager
 * before they ask for an ad. The free spin runs apart from this, as a polling routine that waits
 * until nothing else is going on.
 */
#include "core/helpers/string_ext.h"
#include "core/settings/global_setting.h"
#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"
#include "engine/base/time.h"
#include "game/duel/game_manager.h"
#include "game/duel_hud.h"
#include "game/user_save_data.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/backend/guid.h"
#include "services/backend/log_manager.h"

namespace edgewise {
namespace {

using StringExt::ToLower;

constexpr const char* kFreeSpinDialog = "MMLuckySpin";
constexpr float kDialogPollTime = 0.2f;

int CurrentLevel() {
  return UserSaveData::Ins()->currentLevel;
}

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

// The labels live on the shared tracking manager until the next ad overwrites them, so both kinds
// of ad write them before making their request.
void LabelNextAd(const std::string& placement) {
  TrackingManager& tracking = *TrackingManager::Ins();
  tracking.CurrentAdSdk = "ironsrc";
  tracking.CurrentAdPlacement = placement;
}

}  // namespace

// The map holds one entry per event: a key listed twice would keep its first entry and drop the
// second without a word.
std::map<HAPTIC_EVENT, GameManager::HapticObj> GameManager::MakeHapticTable() {
  using enum HAPTIC_EVENT;
  constexpr HapticKind kLight = HapticKind::LightImpact, kMedium = HapticKind::MediumImpact;
  return {{HIT, {kLight, 0}},           {HIT_POWER_UP, {kMedium, 0}},    {DOWN_NO_BOOSTER, {kLight, 0}},
          {DOWN_KO, {kMedium, 0}},      {KO_NO_BOOSTER, {kMedium, 0}},   {POWER_UP, {kMedium, 0}},
          {MONEY_ADD, {kLight, 0.05f}}, {UNLOCK_SKIN, {kMedium, 0}},     {EVOLUTION, {kMedium, 0}},
          {KAME_CHARGE, {kLight, 0}},   {KAME_HIT, {kLight, 0.5f}},      {KAME_PLANET_EXPLODE, {kMedium, 0}},
          {SLASH_FRUIT, {kLight, 0}},   {SLASH_BOMB, {kMedium, 0}},      {LUCKY_SPIN, {kLight, 0}},
          {KEY_OBTAINED, {kLight, 0}},  {STAR_OBTAINED, {kLight, 0.1f}}, {SPIN_OBTAINED, {kMedium, 0.1f}}};
}

// Must run before the first level is entered, because OnLevelEnter asks for the banner through the
// hub and not by calling ShowBanner.
void GameManager::ListenForServices() {
  GameEvent& hub = *GameEvent::Ins();
  hub.onHaptic.Add(this, &GameManager::OnHaptic);
  hub.onLevelEnter.Add(this, &GameManager::OnLevelEnter);
  hub.onLevelEnd.Add(this, &GameManager::OnLevelEnd);
  hub.onResourceChanged.Add(this, &GameManager::OnResourceChanged);
  hub.onShowInterAds.Add(this, &GameManager::ShowInter);
  hub.onShowBannerAds.Add(this, &GameManager::ShowBanner);
  hub.onShowRewardAds.Add(this, &GameManager::OnShowRewardAds);
  hub.onShowAdsPrepare.Add(this, &GameManager::OnShowAdsPrepare);
  hub.onShowAdsTracking.Add(this, &GameManager::OnShowAdsTracking);
  hub.onInterAdsCompleted.Add(this, [] { TrackingManager::Ins()->sendTrackingAdsInter(); });
  hub.onRewardAdsCompleted.Add(this, [] { TrackingManager::Ins()->sendTrackingAdsRewardedShown(); });
}

// Despite its name, currentLevelDuration stores the moment of entry; OnLevelEnd subtracts it from
// the clock. Entered at 120.5 and ended at 185.9, a level lasted 65.4 seconds and is logged as 65.
void GameManager::OnLevelEnter() {
  shouldShowInter = true;
  currentLevelDuration = static_cast<float>(Time::SinceStartup());
  currentRound = 1;
  currentLoseRound = 0;
  GameEvent::Ins()->onShowBannerAds();
  TrackingManager::Ins()->sendTrackingLevelStart(CurrentLevel());
}

void GameManager::OnLevelEnd(int level, LevelDifficulty difficulty, PassLevelStatus status) {
  const int duration = static_cast<int>(Time::SinceStartup() - currentLevelDuration);
  // Stays empty when no round was lost. With currentLoseRound at 2 it becomes "Round_2", which
  // reaches the log manager as "round_2".
  const std::string round = currentLoseRound > 0 ? "Round_" + std::to_string(currentLoseRound) : "";
  log::Info("KELDO - onLevelEnd {}|{}|{}|{}|{}", level, EnumName(difficulty), duration, EnumName(status),
            round);
  LogManager::LogLevel(level, difficulty, duration, status, ToLower(round));
  TrackingManager& tracking = *TrackingManager::Ins();
  // Any status other than Fail is tracked as a completed level.
  status == PassLevelStatus::Fail ? tracking.sendTrackingLevelFailed(level)
                                  : tracking.sendTrackingLevelComplete(level);
}

void GameManager::OnResourceChanged(const std::string& flowType, const std::string& itemType,
                                    const std::string& itemId, const std::string& currency, int amount,
                                    int level) {
  // While the mini game is played, its name replaces the caller's item type in both reports.
  const std::string type = isPLayingMiniGame ? "MiniGame" : itemType;
  log::Info("KELDO - onResourceChanged {}|{}|{}|{}|{}|{}", flowType, type, itemId, currency, amount, level);
  LogManager::LogResource(ToLower(flowType), ToLower(type), ToLower(itemId), ToLower(currency), amount,
                          level);
  TrackingManager& tracking = *TrackingManager::Ins();
  // The comparison is exact and uses the caller's spelling, since lower case goes only to the log
  // manager. Every flow other than "Source" counts as spending.
  flowType == "Source"
      ? tracking.sendTrackingCurrencyEarn(currency, static_cast<float>(amount), type, itemId)
      : tracking.sendTrackingCurrencySpent(currency, static_cast<float>(amount), type, itemId);
}

void GameManager::OnShowRewardAds(const Action& callback, const std::string& where, int level,
                                  const std::string& placement) {
  log::Info("KELDO - onShowRewardAds {}|{}", where, level);
  // With cheats on the reward is paid at once: no ad, no labels, and shouldShowInter stays as it
  // was.
  if (GlobalSetting::Ins().cheatEnabled) return callback();
  LabelNextAd(placement);
  TrackingManager::Ins()->CurrentAdItem = where;
  // Holds a reference to the manager and its own copy of the callback, so it can run after this
  // method has returned. The flag drops only when the reward is paid, not when the video is
  // requested.
  const auto pay = [self = Ref(this), callback] {
    self->shouldShowInter = false;
    callback();
  };
  AdMediationManager::Instance()->ShowRewardedAds(pay, where, level);
}

// The first offer declined in a level brings one, unless a video has paid; after that, every third does.
void GameManager::ShowInter(const Action& callback) {
  // An offer that shows nothing is counted towards a later one. With cheats on the counter stands
  // still, but the callback below still runs; it follows the request directly and does not wait
  // for an ad to close.
  if (!GlobalSetting::Ins().cheatEnabled) ShouldShowInter() ? ShowInterstitial() : void(++FreeInterPassCnt);
  if (callback) callback();
}

// Resets both values that ShowInter's pacing rests on, so counting starts again from zero after
// each request.
void GameManager::ShowInterstitial() {
  constexpr const char* kPlacement = "result";
  LabelNextAd(kPlacement);
  AdMediationManager::Instance()->ShowInterstitialAd(kPlacement, CurrentLevel());
  FreeInterPassCnt = 0;
  shouldShowInter = false;
}

bool GameManager::ShouldShowBanner() const {
  return CurrentLevel() > 1;
}

// isShowingBannerAds works as a latch: once a banner is loaded, further calls return early instead
// of loading another. On level 1 the flag stays false and the banner is hidden, so the call made
// on entering level 2 tries again and loads it.
void GameManager::ShowBanner() {
  if (GlobalSetting::Ins().cheatEnabled) return;
  log::Info("KELDO - GameManager ShowBanner {}|{}", TrueOrFalse(isShowingBannerAds),
            TrueOrFalse(ShouldShowBanner()));
  if (isShowingBannerAds) return;
  isShowingBannerAds = ShouldShowBanner();
  isShowingBannerAds ? AdMediationManager::Instance()->LoadBanner()
                     : AdMediationManager::Instance()->HideBanner();
}

// Starts a new session for the coming ad. OnShowAdsTracking logs under this id, so it has to be
// set first, or the records would fall under the previous ad's session.
void GameManager::OnShowAdsPrepare() {
  currentSessionId = NewGuid();
  log::Info("KELDO - onShowAdsPrepare {}", currentSessionId);
}

void GameManager::OnShowAdsTracking(AdsType adType, const std::string& adId, const std::string& ad,
                                    const std::string& adName, const std::string& adWhere, int level) {
  log::Info("KELDO - onShowAdsTracking {}|{}|{}|{}|{}|{}|{}", currentSessionId, EnumName(adType), adId, ad,
            adName, adWhere, level);
  LogManager::LogAds(currentSessionId, adType, adId, ad, adName, adWhere, level);
}

void GameManager::LuckySpinFinishCountDown() {
  UserSaveData::Ins()->isFreeSpin = true;
  DuelRequests::Current().onStopCountdown(DuelRequests::kFreeSpinCountdown);
  // A wait left over from an earlier countdown is stopped first; otherwise two routines could each
  // bring up the wheel.
  waitAllDialogHide.Stop();
  waitAllDialogHide = StartRoutine(WaitAllDialogHide());
}

bool GameManager::IsTurnRunning() const {
  if (currentState == GameState::Fight) return true;
  // A knock-out ends the fight, but its caption still plays and a revive takes the duel up again.
  const Ref<View> shown = ViewManager::Ins()->CurrentView;
  // With no current view the fight counts as over.
  return currentState == GameState::EndFight && shown && shown->name == DuelHud::kViewName;
}

// Polls until no dialog, mini game or turn is in the way and the level has unlocked the wheel.
// Below that level it keeps waiting rather than giving up, and the level is read afresh on each
// pass. The dialog check stands first in the condition so that it runs every time and
// isWheelShowing reflects the last pass.
Routine GameManager::WaitAllDialogHide() {
  bool isWheelShowing = false;
  // Neither the fruit game nor a turn of the duel stops for a dialog, and the fruit game's end is followed
  // by dialogs of its own.
  while (DialogManager::Ins()->StatusAllDialog(kFreeSpinDialog, isWheelShowing) || isPLayingMiniGame ||
         IsTurnRunning() || CurrentLevel() < GameConfig::Ins().mmLuckySpinConfigs.levelUnlock) {
    co_await Seconds(kDialogPollTime);
  }
  // A wheel that is already open is told that the time is up, instead of being opened a second
  // time.
  isWheelShowing ? GameEvent::Ins()->OnCompleteTimeMMLuckySpin()
                 : void(DialogManager::Ins()->Show(kFreeSpinDialog));
}

}  // namespace edgewise
