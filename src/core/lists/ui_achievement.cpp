/*
 * Shows goals as a list that follows the player's record. UIAchievement fills the list once, then
 * adds and removes entries on the record's signals. An entry observes its own goal's scope and
 * redraws through UpdateUI on each notice; its claim button passes the claim to UserAchievement.
 * AchievementGroupItem stands apart and only reports which group was clicked.
 */
#include "core/lists/ui_achievement.h"

#include "core/helpers/number_ext.h"
#include "core/helpers/object_extension.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIAchievementItem, ClaimReward, UpdateUI)
EDGEWISE_COMPONENT(UIAchievement)
EDGEWISE_COMPONENT(AchievementGroupItem)

void UIAchievementItem::OnCreate() {
  if (claimButton) claimButton->onClick.Add(this, &UIAchievementItem::ClaimReward);
}

void UIAchievementItem::SetData(edgewise::Achievement& achievement) {
  // Set before subscribing, since a notice runs UpdateUI, which does nothing without a goal.
  Achievement = achievement;
  FillRewards();
  UserAchievement::Ins()->Subcribe(this, {achievement.Scope()});
}

void UIAchievementItem::FillRewards() {
  if (!rewardTemplate) return;
  // Without this, a second SetData would add its rewards to those of the earlier goal.
  ObjectExtension::RemoveAllChildren(*rewardContainer);
  for (const RewardConfig& reward : Achievement->Config()->rewards)
    Instantiate(*rewardTemplate, rewardContainer).SetData(reward);
}

void UIAchievementItem::ClaimReward() {
  UserAchievement::Ins()->DoClaim(Achievement->Id());
  // Raised after DoClaim, so listeners see the goal as the claim left it.
  OnClaim(*Achievement);
}

void UIAchievementItem::UpdateUI() {
  if (!Achievement) return;
  nameText->SetText(Achievement->Config()->name);
  ShowProgress();
  if (claimedText && Claimed()) claimedText->SetText("Claimed");
  if (!claimButton) return;
  // Lock and visibility are separate: a claimed goal for which CanClaim still holds keeps its
  // button in view, but locked.
  claimButton->interactable = CanClaim() && !Claimed();
  claimButton->Object().SetActive(alwayShowButton || CanClaim());
}

void UIAchievementItem::ShowProgress() {
  if (progressBar) {
    progressBar->SetPercent(Clamp01(Achievement->ProgressPercent()));
    progressBar->Object().SetActive(!(hideProgressOnDone && CanClaim()));
  }
  if (progressText) {
    // Progress beyond the goal is cut to it: 12 of 10 reads as 10 of 10.
    const double target = Achievement->Require(), reached = std::min(Achievement->Progress(), target);
    progressText->SetText(NumberExt::ToGeneralString(reached) + "/" + NumberExt::ToGeneralString(target));
  }
}

void UIAchievement::OnCreate() {
  ObjectExtension::RemoveAllChildren(Object());
  UserAchievement& record = *UserAchievement::Ins();
  for (const Ref<Achievement>& achievement : record.FindAllActive()) {
    if (!achievement->Hide()) AddEntry(*achievement);
  }
  record.onAchievementAdded.Add(this, &UIAchievement::AddEntry);
  record.onAchievementRemoved.Add(this, &UIAchievement::RemoveEntry);
}

void UIAchievement::AddEntry(Achievement& achievement) {
  // The first fill and the signal for added goals both come through here, so the group filter
  // holds for both.
  if (Lists(achievement)) Instantiate(*achievementTemplate, Object()).SetData(achievement);
}

void UIAchievement::RemoveEntry(Achievement& achievement) {
  // Inactive entries are searched as well, since they must go too. A goal of another group has no
  // entry, and the loop ends without effect.
  for (const auto& entry : Object().GetAllInChildren<UIAchievementItem>(Inactive::Include)) {
    if (entry->Achievement == Ref(achievement)) return entry->Object().Destroy();
  }
}

void AchievementGroupItem::OnCreate() {
  controller->onClick.Add(this, &AchievementGroupItem::OnClick);
}

void AchievementGroupItem::SetData(const AchievementGroup& group) {
  groupId = group.id;
  if (nameText) nameText->SetText(group.name);
}

void AchievementGroupItem::OnClick() {
  if (groupId == -1) return;
  // OnSelect listeners hear of the click before those of OnEvent, which is the one of the two
  // among the authored fields.
  OnSelect(groupId);
  OnEvent(groupId);
}

}  // namespace edgewise
