#pragma once

#include <map>

#include "core/achievements/achievement.h"
#include "core/records/user_data.h"
#include "engine/base/signal.h"

namespace edgewise {

/// The player's progress in every configured goal. A stored goal whose configuration is gone stays in the
/// record, and no search finds it.
class UserAchievement final : public UserRecord<UserAchievement> {
 public:
  using List = std::vector<Ref<Achievement>>;

  std::vector<AchievementGroup> Groups() const { return AchievementSetting::Ins().groups; }
  Ref<Achievement> FindById(int id);
  /// In the order of the settings.
  List FindByGroup(int groupId) const;
  // These are in the order of their ids.
  List FindAllActive();
  List FindActiveByGroup(int groupId);
  List FindAllActiveByRequire(RequireType type, int id);
  List FindAllActiveByAction(GameAction action);
  /// Only those of its own group; goals of other groups that wait for it open with the next load.
  List GetAchievementsUnlockedBy(const Achievement& achievement) const;

  /// Advances the active, unclaimed goals that count this action.
  void DoAchieve(GameAction action, std::int64_t value);
  /// Pays a goal that is reached and unlocks those that wait for it; claim and rewards are saved together.
  /// The caller makes sure that it has not been claimed before.
  void DoClaim(int achievementId);

  void OnLoad() override;

  Signal<Achievement&> onAchievementAdded, onAchievementRemoved;

 private:
  void Enrol(const AchievementConfig& config);
  bool ShouldBeActive(const Achievement& achievement);
  List FindActive(const std::function<bool(const Achievement&)>& matches);

  std::map<int, Achievement> achievements;
  std::map<GameAction, List> actionAchievementMap;
  std::map<std::string, List> currencyAchievementMap;
  std::map<int, List> groupAchievementMap;

  EDGEWISE_FIELDS(UserAchievement, (), achievements)
};

}  // namespace edgewise
