/*
 * Links the configured goals to their groups, looks them up and refuses duplicate ids. A lookup
 * searches the named group alone, so a goal's id paired with another group finds nothing.
 */
#include "core/achievements/achievement_setting.h"

#include <set>

#include "core/singletons/define_settings.h"
#include "engine/render/texture.h"

namespace edgewise {

EDGEWISE_SETTINGS(AchievementSetting)

void AchievementSetting::Init() {
  for (AchievementGroup& group : groups) {
    for (AchievementConfig& goal : group.achievements) goal.groupId = group.id;
  }
}

const AchievementConfig* AchievementSetting::FindAchievement(int groupId, int achievementId) const {
  const AchievementGroup* group = FindBy(groups, &AchievementGroup::id, groupId);
  return group ? FindBy(group->achievements, &AchievementConfig::id, achievementId) : nullptr;
}

void AchievementSetting::Check(const ContentNode& node) const {
  // One set spans all groups, so id 5 in one group and again in another fails as well.
  std::set<int> ids;
  for (const AchievementGroup& group : groups) {
    for (const AchievementConfig& goal : group.achievements) {
      if (!ids.insert(goal.id).second)
        node["groups"].Fail("two goals have the id " + std::to_string(goal.id));
    }
  }
}

}  // namespace edgewise
