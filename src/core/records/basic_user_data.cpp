/*
 * Moves the player's profile on to its next level and stage, saves it, then signals what has
 * changed.
 */
#include "core/records/basic_user_data.h"

#include "core/records/define_record.h"

namespace edgewise {

EDGEWISE_RECORD(BasicUserData)

void BasicUserData::AdvanceTo(LevelStage next) {
  const LevelStage old{std::exchange(level, next.level), std::exchange(stage, next.stage)};
  SaveAndNotify({kLevelScope});
  const ProfileProgress& progress = Engine::Local<ProfileProgress>();
  // From level 1, stage 1 to level 2, stage 1, only the level signal fires.
  if (level != old.level) progress.onLevelComplete(level);
  if (stage != old.stage) progress.onStageUp(level, stage);
}

}  // namespace edgewise
