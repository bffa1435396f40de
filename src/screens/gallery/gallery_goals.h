#pragma once

#include "core/lists/ui_achievement.h"
#include "core/tabs/ui_tab.h"

/// The goals page of the Gallery, the scene that shows the framework's widgets at work.
namespace edgewise {

/// Gives the UITab of its object a tab for each group of goals.
class GoalGroupTabs final : public Component {
  void OnStart() override;

  EDGEWISE_FIELDS(GoalGroupTabs, (Component))
};

/// The page of one group; its content is the group's id.
class GoalGroupPage final : public UITabContent {
 public:
  void SetContent(const std::any& content) override;

  /// Inactive in the template, because it fills itself as soon as it is created.
  Ref<UIAchievement> list;

  EDGEWISE_FIELDS(GoalGroupPage, (UITabContent), list)
};

}  // namespace edgewise
