#pragma once

#include "core/catalogue/reward_config.h"

namespace edgewise {

/// One goal: what it asks for, and what claiming it pays.
struct AchievementConfig : BaseData {
  AchievementConfig() = default;
  AchievementConfig(int group, std::string goalName) : BaseData(std::move(goalName)), groupId(group) {}

  int groupId = 0;
  int priority = 0;
  Asset<Texture> icon;
  /// The goal that must be claimed before this one becomes active, or -1.
  int unlockById = -1;
  /// Once claimed, it is no longer active.
  bool hideOnClaimed = false;
  RequireConfig require = RequireConfig::Create();
  std::vector<RewardConfig> rewards{RewardConfig::Create()};
  bool removedAfterCompleted = false;

  EDGEWISE_FIELDS(AchievementConfig, (BaseData), groupId, priority, icon, unlockById, hideOnClaimed, require,
                  rewards, removedAfterCompleted)
};

struct AchievementGroup {
  AchievementGroup() = default;
  explicit AchievementGroup(std::string groupName) : id(NewRecordId()), name(std::move(groupName)) {}

  int id = 0;
  std::string name;
  RewardConfig bonus = RewardConfig::Create();
  bool showAchievement = false;
  std::vector<AchievementConfig> achievements;

  EDGEWISE_FIELDS(AchievementGroup, (), id, name, bonus, showAchievement, achievements)
};

struct AchievementSetting : SingletonScriptObject<AchievementSetting> {
  /// Tells each goal which group lists it.
  void Init();
  /// Null when the group or the goal is missing.
  const AchievementConfig* FindAchievement(int groupId, int achievementId) const;
  /// Progress is stored by a goal's id alone, so no two goals may share one.
  void Check(const ContentNode& node) const;

  bool showGroup = false;
  std::vector<std::string> actions;
  std::vector<AchievementGroup> groups;

  EDGEWISE_FIELDS(AchievementSetting, (), showGroup, actions, groups)
};

}  // namespace edgewise
