#pragma once

#include "core/achievements/achievement_setting.h"

namespace edgewise {

/// The player's progress towards one goal. Its id in decimal is its observers' scope.
class Achievement : public Tracked {
 public:
  int Id() const { return id; }
  int GroupId() const { return groupId; }
  double Progress() const { return progress; }
  bool Active() const { return active; }
  bool Hide() const { return hide; }
  bool Claimed() const { return claimed; }

  /// Null for a stored goal that is no longer configured. UserAchievement hands none of those out.
  const AchievementConfig* Config() const { return AchievementSetting::Ins().FindAchievement(groupId, id); }
  double Require() const { return Config()->require.require; }
  /// The target is reached, whether or not the goal has been claimed.
  bool CanClaim() const { return progress >= Require(); }
  /// 1 at the target, and more beyond it.
  float ProgressPercent() const { return Require() > 0 ? static_cast<float>(progress / Require()) : 1; }
  bool MatchRequire(RequireType type, int requireId) const;
  bool MatchAction(GameAction action) const;

  void AddProgress(double value) { progress += value; }
  /// Only ever raises it.
  void UpdateProgress(double value) { progress = std::max(progress, value); }
  void SetHide(bool isHidden) { hide = isHidden; }
  void SetActive(bool isActive) { active = isActive; }
  void SetClaimed() { claimed = true; }

  std::string Scope() const { return std::to_string(id); }
  void Notify() const;

 private:
  friend class UserAchievement;

  int id = 0;
  int groupId = 0;
  double progress = 0;
  bool active = true;
  bool hide = false;
  bool claimed = false;

  EDGEWISE_FIELDS(Achievement, (), id, groupId, progress, active, hide, claimed)
};

}  // namespace edgewise
