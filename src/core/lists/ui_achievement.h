#pragma once

#include "core/achievements/user_achievement.h"
#include "core/widgets/ui_inventory.h"
#include "core/widgets/ui_progress_bar.h"
#include "engine/ui/button.h"

namespace edgewise {

/// One goal with its progress, rewards and claim button, kept current. Only `nameText` is required.
class UIAchievementItem final : public Component, public IObserver {
 public:
  void SetData(edgewise::Achievement& achievement);
  bool CanClaim() const { return Achievement->CanClaim(); }
  bool Claimed() const { return Achievement->Claimed(); }
  void ClaimReward();
  void UpdateUI();
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

  Ref<Text> nameText, progressText, claimedText;
  Ref<UIProgressBar> progressBar;
  Ref<Button> claimButton;
  Ref<SceneObject> rewardContainer;
  Ref<UIReward> rewardTemplate;
  /// Shows the claim button, locked, before the goal is reached.
  bool alwayShowButton = false;
  bool hideProgressOnDone = false;
  Signal<edgewise::Achievement&> OnClaim;
  Ref<edgewise::Achievement> Achievement;

 private:
  void OnCreate() override;
  void FillRewards();
  void ShowProgress();

  EDGEWISE_FIELDS(UIAchievementItem, (Component), nameText, progressText, claimedText, progressBar,
                  claimButton, rewardContainer, rewardTemplate, alwayShowButton, hideProgressOnDone)
};

/// An entry for each active goal, in place of its object's children. Claimed goals leave the list, and those
/// that they unlock join it.
class UIAchievement final : public Component {
 public:
  /// Lists every group instead of `groupId`.
  bool showAll = false;
  int groupId = 0;
  Ref<UIAchievementItem> achievementTemplate;

 private:
  void OnCreate() override;
  bool Lists(const Achievement& achievement) const { return showAll || achievement.GroupId() == groupId; }
  void AddEntry(Achievement& achievement);
  void RemoveEntry(Achievement& achievement);

  EDGEWISE_FIELDS(UIAchievement, (Component), showAll, groupId, achievementTemplate)
};

/// A button that stands for a group of goals, and reports its id when clicked.
class AchievementGroupItem final : public Component {
 public:
  void SetData(const AchievementGroup& group);

  Ref<Text> nameText, bonusText;
  Ref<Button> controller;
  Signal<int> OnSelect;
  Event<int> OnEvent;
  /// While this is -1, clicks are ignored.
  int groupId = -1;

 private:
  void OnCreate() override;
  void OnClick();

  EDGEWISE_FIELDS(AchievementGroupItem, (Component), nameText, bonusText, controller, OnEvent, groupId)
};

}  // namespace edgewise
