/*
 * Shows the player's progress through a location: LoadInfo reads the saved level, sets both
 * location icons and the nodes, then punches the current node.
 */
#include "screens/hud/level_info_progress.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/user_save_data.h"

namespace edgewise {

static constexpr float kNodeScale = 0.7f;

EDGEWISE_COMPONENT(LevelInfoProgress)

void LevelInfoProgress::LoadInfo() {
  const GameConfig& config = GameConfig::Ins();
  const int level = UserSaveData::Ins()->currentLevel;
  currentMapImg->sprite = config.locationConfig[config.LocationIndexAt(level)].icon;
  nextMapImg->sprite =
      config.locationConfig[config.LocationIndexAt(level + level_rules::kLevelsPerLocation)].icon;

  // Levels count from 1: level 1 gives node 0, and a location's last level gives its last index
  // instead of wrapping to 0.
  const int current = (level - 1) % level_rules::kLevelsPerLocation;
  for (int i = 0; i < std::ssize(nodeLevel); ++i) {
    SceneObject& node = nodeLevel[i]->Object();
    // A punch left from an earlier load would go on changing the scale set below.
    KillTweens(node);
    node.SetActive(i <= current);
    node.SetLocalScale(kNodeScale);
    nodeLevel[i]->color = i < current ? colorPass : colorCurrent;
  }
  DoMoveNode(current);
}

void LevelInfoProgress::DoMoveNode(int indexNode) {
  constexpr float kPunch = 0.7f, kPunchTime = 1;
  PunchScale(nodeLevel.at(indexNode)->Object(), Vec3(kPunch), kPunchTime);
}

}  // namespace edgewise
