/*
 * Prepares the duel's display for a level and connects it to the hub's signals. Show sets up the
 * health bars and may lead away to a skin offer, while OnReachNextLevel opens the upgrades and the
 * tap to fight. If the skin offer comes between them, isWaitForUnlockView carries the level's
 * start over to the next showing.
 */
#include "screens/hud/in_game_view.h"

#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "screens/countdowns/free_spin_wait.h"
#include "screens/countdowns/time_counter.h"
#include "screens/rewards/screen_kit.h"
#include "services/notifications/push_notification_manager.h"

namespace edgewise {

static constexpr const char* kFreeSpinDialog = "MMLuckySpin";
static constexpr const char* kSkinView = "UnlockSkin";

EDGEWISE_COMPONENT(InGameView, OnTapToFight, OnPowerUp, OnUp20HP, OnDefend, OpenMMLuckySpin,
                   OpenSettingDialog)

void InGameView::OnCreate() {
  GameEvent& hub = *GameEvent::Ins();
  hub.onReachNextLevel.Assign(this, &InGameView::OnReachNextLevel);
  hub.onFocusMe.Assign(this, &InGameView::OnFocusMe);
  hub.onFocusTheir.Assign(this, &InGameView::OnFocusTheir);
  hub.onRevive.Add(this, &InGameView::OnRevive);
  // A win or loss announced here plays the knock-out and then opens the result. onShowKOTxt plays
  // the letters without a result, and claimRewardWhenHaveKey opens the result without the letters.
  hub.onWin.Add(this, &InGameView::OnWin);
  hub.onLose.Add(this, &InGameView::OnLose);
  hub.onDameOnMe.Add(this, &InGameView::OnHit);
  hub.onDameOnTheir.Add(this, &InGameView::OnHitEnemy);
  hub.onEvolutionClose.Add(this, &InGameView::RefreshEvolutionBar);
  hub.onDoingCombo.Add(this, &InGameView::OnDoingCombo);
  hub.onEnemyDoingCombo.Add(this, [this] { HideAll({btnDefend, btnUpHP}); });
  hub.onChangeCamDone.Add(this, [this] { battleInfoPanel->RefreshUI(); });
  hub.onUpdateKey.Add(this, &InGameView::UpdateKey);
  hub.onShowKOTxt.Add(this, &InGameView::ShowKOTxt);
  hub.claimRewardWhenHaveKey.Add(this, &InGameView::ClaimReward);
  hub.onPlayerCombo.Add(this, &InGameView::OnTapCombo);
}

void InGameView::OnWillShow(const ViewParams&) {
  StopRoutines();
  boostAd_.Void();
  ResetKeySlots();
  // Hiding the star bar also makes the next combo begin a new star count, since OnDoingCombo looks
  // at whether it is shown.
  HideAll({starBar, upgradeFielPanel, btnPowerUp, btnDefend, btnUpHP, tapToFight, pnlWinLose, txtK, txtO,
           hitCounter, levelInfoProgress, btnLuckySpin, keyField, bossWarning, challengeWarning});
  btnTapToFight->interactable = false;
}

void InGameView::OnWillHide() {
  TimeCounter::Ins()->StopTimeCount(DuelRequests::kFreeSpinCountdown);
}

void InGameView::Show(const ViewParams& params) {
  View::Show(params);
  UpdateKey();
  const UserSaveData& save = *UserSaveData::Ins();
  // A revived duel goes on with the panel's figures and the stars earned so far.
  const bool isRevive = !params.empty() && ParamAt<bool>(params, 1);
  if (isRevive) {
    // With the star bar already showing, the next combo keeps the budget and the turn count of the
    // duel.
    ShowAll({starBar, keyField});
  } else {
    // Without parameters the bars count up only while no level has been set up. OnReachNextLevel
    // sets that flag, and ShowKOTxt clears it.
    const bool isAtOnce = params.empty() ? hasSetupBattleInfo : ParamAt<bool>(params, 0);
    battleInfoPanel->SetUpPlayerInfo(save.CalcLevel(), !isAtOnce);
  }
  // OnReachNextLevel does nothing while the skin view is open, so the start is made up for here.
  // Clearing the flag in the same step keeps later showings from starting the level again.
  if (std::exchange(isWaitForUnlockView, false)) return OnReachNextLevel();

  if (!isRevive && level_rules::IsBossLevel(save.currentLevel)) ShowBoss();
  OfferSkinOnce();
  if (!GameManager::Ins()->hasRevive) RefreshEvolutionBar();
}

void InGameView::OfferSkinOnce() {
  if (hasShowUnlockView || UserSaveData::Ins()->currentStageProcess != level_rules::kWinsPerSkinOffer) return;
  // Set even when no skin turns out to be available, so the question is not asked again.
  hasShowUnlockView = true;
  isWaitForUnlockView = GameManager::Ins()->IsNextSkinAvaible();
  if (isWaitForUnlockView) GoToView(kSkinView);
}

void InGameView::RefreshEvolutionBar() {
  SetShown(evolutionBar, GameManager::Ins()->IsNextModelAvaible());
  evolutionBar->SetUp();
  // Depends on whether the bar is shown, so it has to follow SetShown.
  UpdateTopBar();
}

void InGameView::UpdateTopBar() {
  if (IsShown(evolutionBar)) return;
  UiRect& purse = UiRect::Of(*uICurrency->Object().Parent());
  // A canvas 1080 wide and a purse of 300 give 390.
  purse.SetAnchoredX((CanvasSize().x - purse.Width()) / 2);
}

void InGameView::OnReachNextLevel() {
  // The hero may arrive while a skin or an evolution is on offer. The level starts when that screen is left.
  if (const Ref<View> current = ViewManager::Ins()->CurrentView; current && current != Ref<View>(this))
    return;
  OfferFreeSpin();
  // Until the first tap clears isFirstHit, the hero's turn offers no boosts.
  hasSetupBattleInfo = isFirstHit = true;
  hitCount = 0;
  ShowAll({battleInfoPanel, upgradeFielPanel, levelInfoProgress, tapToFight});
  upgradeFielPanel->SetUp();
  levelInfoProgress->LoadInfo();
  btnTapToFight->interactable = true;
  // Announced last, so that listeners find the view prepared.
  GameEvent::Ins()->onLevelEnter();
}

void InGameView::OfferFreeSpin() {
  const MMLuckySpinConfig& wheel = GameConfig::Ins().mmLuckySpinConfigs;
  const UserSaveData& save = *UserSaveData::Ins();
  SetShown(btnLuckySpin, save.currentLevel >= wheel.levelUnlock);
  if (!IsShown(btnLuckySpin)) return;

  save.isFreeSpin ? GameManager::Ins()->LuckySpinFinishCountDown() : free_spin_wait::Count();
  // A cooldown of 4 hours begun at 10:00 leaves 2.5 hours at 11:30.
  const TimeSpan wait = save.timeMMLuckySpinCD + TimeSpan::FromHours(wheel.refeshTime) - DateTime::UtcNow();
  PushNotificationManager::Ins()->addScheduleNotify(
      "free_spin", wait, "Have you forgotten to claim a FREE spin? Claim now!", "", "");
}

void InGameView::OpenMMLuckySpin() {
  ShowDialog(kFreeSpinDialog);
}

void InGameView::ShowChallenge() {
  SetShown(challengeWarning, true);
}

void InGameView::ShowBoss() {
  SetShown(bossWarning, true);
}

void InGameView::OnRevive() {
  isRevive = true;
  SetShown(battleInfoPanel, true);
  SetShown(evolutionBar, false);
}

}  // namespace edgewise
