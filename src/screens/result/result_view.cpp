/*
 * Runs the screen after a duel as a chain of timed steps. Show takes in the outcome, opens the
 * claim and starts RunStarMeter, which hands over to the star meter. The meter either calls
 * OnEndSping directly or, at a milestone, raises onShowSpin; the wheel's onEndSpin then leads to
 * the same method. That brings the reward panel and, a beat later, the offers. The claim's events
 * finish the screen: OnCollected withdraws the offers, and GoOn leads to the skin view or the next
 * level. isReopen marks a return from a dialog, which must not spend or count anything twice.
 */
#include "screens/result/result_view.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "screens/rewards/figures.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

/// Real time between the steps of the screen's show.
static constexpr float kBeat = 0.5f;

EDGEWISE_COMPONENT(ResultView, OnGetReward, OnMoreTurn, NoThank, CallWithInvoke)

void ResultView::OnCreate() {
  progressLevelInner->fillAmount = 0;
  initAnimImgPos = animImg->GetRect().AnchoredPosition();
  GameEvent::Ins()->onShowSpin.Add(this, [this] { StartRoutine(OnShowLuckySpinDialog()); });
  GameEvent::Ins()->onEndSpin.Add(this, &ResultView::OnEndSping);
  claim->onCollected.Add(this, &ResultView::OnCollected);
  claim->onCounted.Add(this, &ResultView::GoOn);
}

void ResultView::OnWillShow(const ViewParams&) {
  // An earlier show may have been cut short, and its routines and star tweens would go on acting
  // on this one.
  StopRoutines();
  for (const Ref<Image>& image : star) {
    KillTweens(image->Object());
    image->Object().SetLocalScale(0);
    image->Object().Child(0).SetActive(false);
  }
  HideAll({rewardPnl, btnOneMoreTurn, progressController, doubleRewardObj});
}

void ResultView::Show(const ViewParams& params) {
  View::Show(params);
  TakeOutcome(params);
  // Coming back never revives a claim that has been settled meanwhile.
  if (!isReopen || claim->IsOpen())
    claim->Open(
        {.reward = currentReward, .isWin = isWin, .reportedLevel = UserSaveData::Ins()->currentLevel});

  ResetGift();
  MarkEmptyKeySlots(keySlot, UserSaveData::Ins()->keysGacha);
  SetShown(winLook, isWin);
  SetShown(loseLook, !isWin);
  txtReward->SetText(Figure(lastReward));
  // The amounts differ only where a boost was spent: 100 coins leave lastReward at 100 and make
  // currentReward 200.
  if (currentReward != lastReward) StartRoutine(RunAnimDoubleCash(lastReward));
  for (int i = 0; isWin && i < std::min<int>(currentStar, std::ssize(star)); ++i) PopStar(i);
  StartRoutine(RunStarMeter());
  AskForRatingIfDue();
}

void ResultView::TakeOutcome(const ViewParams& params) {
  if (params.size() == 1) {
    isReopen = ParamAt<bool>(params, 0);
    // {true} keeps the outcome as it was and {false} turns a win into a loss; neither makes a win
    // of a loss.
    isWin &= isReopen;
    return;
  }
  isReopen = false;
  hasRevive &= GameManager::Ins()->hasRevive;  // The developer's level picker leaves a level uncollected.
  isWin = ParamAt<bool>(params, 0);
  currentReward = lastReward = ParamAt<std::int64_t>(params, 1);
  currentStar = ParamAt<int>(params, 2);
  // The reopening path has returned by now, so one outcome spends at most one boost.
  SpendCashBoost();
}

// The coins that a run which ends here leaves owed are doubled too, in the same write as the boost spent.
void ResultView::SpendCashBoost() {
  UserSaveData& save = *UserSaveData::Ins();
  if (save.cashBoostItem <= 0) return;
  --save.cashBoostItem;
  currentReward *= 2;
  save.lastUnreceiveCoin *= 2;
  save.Save();
}

void ResultView::ResetGift() {
  constexpr float kGiftScale = 0.2f;
  SetShown(animImg, true);
  animImg->sprite = giftClose;
  animImg->GetRect().SetAnchoredPosition(initAnimImgPos);
  animImg->Object().SetLocalScale(kGiftScale);
}

Routine ResultView::RunAnimDoubleCash(std::int64_t oldcurrentReward) {
  constexpr float kStartScale = 2, kStampTime = 1;
  co_await RealSeconds(kBeat);
  txtReward->SetText(Figure(oldcurrentReward));
  doubleRewardObj->SetActive(true);
  doubleRewardObj->SetLocalScale(kStartScale);
  ScaleTo(*doubleRewardObj, 1, kStampTime).SetEase(Ease::OutBack);
}

void ResultView::PopStar(int index) {
  constexpr float kStagger = 0.2f, kOvershoot = 1.2f, kGrowTime = 0.3f, kSettleTime = 0.2f;
  SceneObject& object = star[index]->Object();
  // The third star, index 2, waits 0.4 seconds and takes 0.5 more, so it settles after 0.9.
  Sequence(object)
      .AppendInterval(kStagger * index)
      .Append(ScaleTo(object, kOvershoot, kGrowTime))
      .Append(ScaleTo(object, 1, kSettleTime).SetEase(Ease::OutBounce))
      .OnComplete(this, [this, &object] {
        object.Child(0).SetActive(true);
        object.GetInChildren<ParticleSystem>(Inactive::Include)->Restart();
        sfxSound->Play("Firework");
      });
}

void ResultView::AskForRatingIfDue() {
  const UserSaveData& save = *UserSaveData::Ins();
  if (level_rules::IsChallengeLevel(save.currentLevel) &&
      save.currentLevel >= GameConfig::Ins().levelRating && !save.isRated)
    ShowDialog("Rating");
}

Routine ResultView::RunStarMeter() {
  constexpr float kStarsTime = 1, kCountAfterWin = 1, kCountAfterLoss = 0.2f;
  co_await RealSeconds(kStarsTime);
  SetShown(progressController, true);
  co_await RealSeconds(kBeat);
  // A reopened screen lies under the wheel, whose closing brings the offers. It counts nothing again: a
  // milestone claimed now would open no wheel, and be lost. The next count-up claims it.
  if (isReopen) {
    ShowRewardPanel();
    co_return;
  }
  progressController->UpdateProgress(isWin ? kCountAfterWin : kCountAfterLoss, [this] { OnEndSping(); });
  log::Error("Call with delay");
}

Routine ResultView::OnShowLuckySpinDialog() {
  co_await RealSeconds(kBeat);
  ShowDialog("LuckySpin");
}

void ResultView::ShowRewardPanel() {
  constexpr float kPunch = 0.7f, kPunchTime = 0.2f;
  // A punch cut off midway could leave the panel at an odd size, so the scale goes back to 1
  // before the next.
  KillTweens(rewardPnl);
  rewardPnl->SetActive(true);
  rewardPnl->SetLocalScale(1);
  PunchScale(*rewardPnl, Vec3(kPunch), kPunchTime);
}

void ResultView::OnEndSping() {
  // Once the claim is no longer open, a late end of the wheel must not bring the offers back.
  if (!claim->IsOpen()) return;
  ShowRewardPanel();
  // A second call within the beat starts the wait anew instead of leaving two reveals under way.
  offers_.Stop();
  offers_ = StartRoutine(RevealOffers());
}

void ResultView::CallWithInvoke() {
  OnEndSping();
  log::Error("Call with invoke");
}

Routine ResultView::RevealOffers() {
  co_await RealSeconds(kBeat);
  // Only a loss whose revive is unused gets the revive button, which then stands in for the
  // fivefold reward.
  const bool canRevive = !isWin && !hasRevive;
  SetShown(btnOneMoreTurn, canRevive);
  SetShown(claim->btnGetX5Reward, !canRevive);
  claim->RevealNoThanks();
}

void ResultView::OnMoreTurn() {
  // All of this waits for the callback; until it runs, the revive stays unused and the screen
  // stays up.
  claim->AskForAd("revive", UserSaveData::Ins()->currentLevel + 1, [this] {
    claim->Close();
    hasRevive = true;
    Hide();
    GameManager::Ins()->shouldShowInter = false;
    GameManager::Ins()->SetUpMoreTurn();
  });
}

void ResultView::OnCollected() {
  // A reveal still waiting would bring the buttons back after the reward is taken.
  offers_.Stop();
  hasRevive = false;
  SetShown(btnOneMoreTurn, false);
  animImg->sprite = giftOpen;
}

void ResultView::GoOn() {
  constexpr const char* kSkinView = "UnlockSkin";
  if (progressLevelInner->fillAmount >= 1) progressLevelInner->fillAmount = 0;
  Hide();
  // Asks about the level before the saved one: at currentLevel 11 that is level 10.
  const bool hasWonChallenge = isWin && level_rules::IsChallengeLevel(UserSaveData::Ins()->currentLevel - 1);
  if (hasWonChallenge && !GameConfig::Ins().darezFruitConfig.isEnableDarezFruit) {
    // The skin view sets up the next level itself when it closes, so this branch must not.
    ViewManager::Ins()->ShowWithParams(kSkinView, {isWin});
  } else {
    GameManager::Ins()->OnSetUpNewLevel(isWin);
  }
}

}  // namespace edgewise
