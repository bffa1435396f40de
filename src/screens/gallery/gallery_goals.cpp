/*
 * Builds one tab for each achievement group and passes the group's id on as the content of its
 * page.
 */
#include "screens/gallery/gallery_goals.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(GoalGroupTabs)
EDGEWISE_COMPONENT(GoalGroupPage)

void GoalGroupTabs::OnStart() {
  UITab& tabs = *Get<UITab>();
  for (const AchievementGroup& group : UserAchievement::Ins()->Groups()) {
    // The last argument is true only while no tab is selected, which picks the first.
    const int index = tabs.AddTab(group.name, group.id, !tabs.SelectedLabel);
    tabs.GetTabLabel(index)->Get<AchievementGroupItem>()->SetData(group);
  }
}

void GoalGroupPage::SetContent(const std::any& content) {
  // Set before the list becomes active, because it fills itself from this id. Content other than
  // an int makes the cast throw.
  list->groupId = std::any_cast<int>(content);
  list->Object().SetActive(true);
}

}  // namespace edgewise
