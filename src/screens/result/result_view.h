#pragma once

#include <array>

#include "core/views/base_view.h"
#include "engine/render/material.h"
#include "screens/result/star_progress_controller.h"
#include "screens/rewards/reward_claim.h"

namespace edgewise {

/// The view "Result": the duel's outcome and stars, then the star meter, then the coins with the offer of
/// five times as many or of a revive.
///
/// It is shown with {bool isWin, std::int64_t reward, int stars}, or with {true} to come back as it was
/// after a dialog has hidden it.
class ResultView final : public View {
 public:
  void Show(const ViewParams& params) override;

  void OnGetReward() { claim->OnGetReward(); }
  void OnMoreTurn();
  void NoThank() { claim->NoThank(); }
  void GetReward() { claim->GetReward(); }
  /// Stamps the badge on a reward that a boost doubles; the label keeps the single amount.
  Routine RunAnimDoubleCash(std::int64_t oldcurrentReward);
  void CallWithInvoke();

  /// A stage bar that the layout keeps hidden, its parts, and how full it is at each stage.
  Ref<SceneObject> progressBarStage;
  Ref<Image> progressLevelInner;
  std::vector<Ref<Text>> txtLevel;
  std::vector<Ref<Image>> checkLevel;
  std::vector<Ref<ParticleSystem>> progressParticle;
  std::array<float, 4> progressStep{0.15f, 0.43f, 0.72f, 1};
  /// All that shows after only one of the outcomes, its caption included.
  Ref<SceneObject> winLook, loseLook;
  Ref<Text> txtWinTitle, txtLoseTitle;
  Ref<SceneObject> rewardPnl;
  Ref<Text> txtReward;
  Ref<RewardClaim> claim;
  Ref<Button> btnOneMoreTurn;
  Ref<Image> animImg;
  Asset<Texture> giftClose, giftOpen;
  Ref<StarProgressController> progressController;
  /// Each one's first child is its lit look, and it holds a particle effect.
  std::vector<Ref<Image>> star;
  /// The marks of empty key slots.
  std::vector<Ref<SceneObject>> keySlot;
  Ref<SceneObject> doubleRewardObj;
  Ref<SfxPlayer> sfxSound;

  // Nothing drives these.
  Ref<Image> starWinIcon;
  Asset<Material> grayScale;
  std::vector<Ref<SceneObject>> pathMove;
  Ref<SceneObject> giftSlot;
  bool isWaitForUnlockSkin = false;

 private:
  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;

  void TakeOutcome(const ViewParams& params);
  void SpendCashBoost();
  void ResetGift();
  void PopStar(int index);
  void AskForRatingIfDue();
  Routine RunStarMeter();
  Routine OnShowLuckySpinDialog();
  void ShowRewardPanel();
  void OnEndSping();
  Routine RevealOffers();
  void OnCollected();
  void GoOn();

  /// A level has one revive; collecting gives it back.
  bool hasRevive = false;
  /// What collecting pays, and what it would without the boost.
  std::int64_t currentReward = 0, lastReward = 0;
  bool isReopen = false;
  bool isWin = false;
  int currentStar = 0;
  Vec2 initAnimImgPos{0};
  RoutineHandle offers_;

  EDGEWISE_FIELDS(ResultView, (View), progressBarStage, progressLevelInner, winLook, loseLook, txtWinTitle,
                  txtLoseTitle, rewardPnl, txtReward, claim, btnOneMoreTurn, animImg, giftClose, giftOpen,
                  progressController, star, keySlot, doubleRewardObj, sfxSound, txtLevel, checkLevel,
                  progressParticle, progressStep, starWinIcon, grayScale, pathMove, giftSlot)
};

}  // namespace edgewise
