/*
 * Compares a goal's configured requirement with an event, and announces the goal's changes through
 * UserAchievement under its own scope. The matchers dereference Config unchecked, so the goal must
 * still be configured.
 */
#include "core/achievements/achievement.h"

#include "core/achievements/user_achievement.h"

namespace edgewise {

bool Achievement::MatchRequire(RequireType type, int requireId) const {
  const RequireConfig& require = Config()->require;
  return require.type == type && require.requireId == requireId;
}

bool Achievement::MatchAction(GameAction action) const {
  const RequireConfig& require = Config()->require;
  return require.type == RequireType::Action && require.action == action;
}

void Achievement::Notify() const {
  UserAchievement::Ins()->Notify({Scope()});
}

}  // namespace edgewise
