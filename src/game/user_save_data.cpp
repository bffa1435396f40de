#include "game/user_save_data.h"

#include "core/records/define_record.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"

namespace edgewise {

int UserSaveData::CalcLevel() const {
  const GameConfig& config = GameConfig::Ins();
  return level_rules::CalcLevel(currentLevel, static_cast<int>(config.levelConfig.size()),
                                config.beginFakeLevel);
}

EDGEWISE_RECORD(UserSaveData)

}  // namespace edgewise
