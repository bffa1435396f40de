/*
 * Keeps the stored progress of the player's goals and joins it to their configuration. OnLoad
 * enrols the configured goals and fills indexes by action and by group that refer to the entries
 * of the achievements map, so searches, DoAchieve and DoClaim all work on the same objects.
 * Actions add to the progress; a claim pays the rewards and opens the goals that waited for it.
 */
#include "core/achievements/user_achievement.h"

#include "core/economy/reward_handler.h"
#include "core/records/define_record.h"

namespace edgewise {

EDGEWISE_RECORD(UserAchievement)

void UserAchievement::OnLoad() {
  for (const AchievementGroup& group : AchievementSetting::Ins().groups) {
    for (const AchievementConfig& config : group.achievements) Enrol(config);
  }
  // Needs a pass of its own after all goals are enrolled, because a goal may wait for one that is
  // listed later.
  for (auto& [id, achievement] : achievements) achievement.SetActive(ShouldBeActive(achievement));
}

// The group is set on a stored goal too, which keeps its progress when it moves to another.
void UserAchievement::Enrol(const AchievementConfig& config) {
  // Finds the stored goal or creates one without progress. Entries of a std::map do not move, so
  // what the indexes refer to stays in place while more goals are added.
  Achievement& achievement = achievements[config.id];
  achievement.id = config.id;
  achievement.groupId = config.groupId;
  if (config.require.type == RequireType::Action)
    actionAchievementMap[config.require.action].emplace_back(achievement);
  groupAchievementMap[config.groupId].emplace_back(achievement);
}

bool UserAchievement::ShouldBeActive(const Achievement& achievement) {
  const AchievementConfig* config = achievement.Config();
  if (!config || (achievement.Claimed() && config->hideOnClaimed)) return false;
  // An awaited goal that is not found, as with -1 or one no longer configured, holds nothing back.
  const Ref<Achievement> awaited = FindById(config->unlockById);
  return !awaited || awaited->Claimed();
}

Ref<Achievement> UserAchievement::FindById(int id) {
  const auto found = achievements.find(id);
  // A goal without configuration counts as not found, since callers go on to use Config without a
  // check.
  return found != achievements.end() && found->second.Config() ? &found->second : nullptr;
}

UserAchievement::List UserAchievement::FindByGroup(int groupId) const {
  const auto found = groupAchievementMap.find(groupId);
  return found == groupAchievementMap.end() ? List() : found->second;
}

UserAchievement::List UserAchievement::FindActive(const std::function<bool(const Achievement&)>& matches) {
  List found;
  for (auto& [id, achievement] : achievements) {
    // The order matters: the matchers dereference Config, and OnLoad has made the goals without
    // configuration inactive, so they are never passed on.
    if (achievement.Active() && matches(achievement)) found.emplace_back(achievement);
  }
  return found;
}

UserAchievement::List UserAchievement::FindAllActive() {
  return FindActive([](const Achievement&) { return true; });
}

UserAchievement::List UserAchievement::FindActiveByGroup(int groupId) {
  return FindActive([=](const Achievement& achievement) { return achievement.GroupId() == groupId; });
}

UserAchievement::List UserAchievement::FindAllActiveByRequire(RequireType type, int id) {
  return FindActive([=](const Achievement& achievement) { return achievement.MatchRequire(type, id); });
}

UserAchievement::List UserAchievement::FindAllActiveByAction(GameAction action) {
  return FindActive([=](const Achievement& achievement) { return achievement.MatchAction(action); });
}

UserAchievement::List UserAchievement::GetAchievementsUnlockedBy(const Achievement& achievement) const {
  List unlocked = FindByGroup(achievement.GroupId());
  // Config is not null here, because only Enrol fills the group index, and it does so from
  // configured goals.
  std::erase_if(unlocked, [&](const auto& other) { return other->Config()->unlockById != achievement.Id(); });
  return unlocked;
}

void UserAchievement::DoAchieve(GameAction action, std::int64_t value) {
  const auto counting = actionAchievementMap.find(action);
  if (counting == actionAchievementMap.end()) return;
  for (const Ref<Achievement>& achievement : counting->second) {
    // Both tests are needed, as a claimed goal stays active unless its configuration sets
    // hideOnClaimed.
    if (!achievement->Active() || achievement->Claimed()) continue;
    achievement->AddProgress(static_cast<double>(value));
    achievement->Notify();
  }
  Notify();
  dirty = true;
}

void UserAchievement::DoClaim(int achievementId) {
  const Ref<Achievement> achievement = FindById(achievementId);
  if (!achievement || !achievement->CanClaim()) return;
  // Opened before the first change and held to the end of the function, so the claim, the rewards
  // and the save below all fall inside it.
  const LocalData::Transaction transaction;
  achievement->SetClaimed();
  achievement->SetActive(!achievement->Config()->hideOnClaimed);
  onAchievementRemoved(*achievement);
  for (const Ref<Achievement>& unlocked : GetAchievementsUnlockedBy(*achievement)) {
    unlocked->SetActive(true);
    onAchievementAdded(*unlocked);
  }
  RewardHandler::Ins()->Apply(achievement->Config()->rewards);
  dirty = true;
  // Comes last, so that observers of this goal find it claimed, its followers open and the rewards
  // applied.
  SaveAndNotify({achievement->Scope()});
}

}  // namespace edgewise
