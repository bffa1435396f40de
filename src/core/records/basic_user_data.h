#pragma once

#include <optional>
#include <string>

#include "core/records/user_data.h"
#include "core/settings/level_configs.h"
#include "engine/base/signal.h"

namespace edgewise {

/// What the basic profile reports as it advances; analytics listens. An engine local.
struct ProfileProgress {
  Signal<int> onLevelComplete;  ///< The new level.
  Signal<int, int> onStageUp;   ///< The new level and stage.
};

/// The player's profile. Changes of level and stage are announced under the scope "level".
class BasicUserData final : public UserRecord<BasicUserData> {
 public:
  static constexpr const char* kLevelScope = "level";

  template <class L, class S>
  void UpdateNextLevelStage(const BaseLevelConfigs<L, S>& levelConfigs) {
    AdvanceTo(levelConfigs.UpdateNextLevelStage(level, stage));
  }

  std::optional<std::string> uid;
  std::string name;
  std::optional<std::string> socialId;
  bool soundOn = true;
  bool musicOn = true;
  bool vip = false;
  int level = 1;
  int stage = 1;

 private:
  void AdvanceTo(LevelStage next);

  EDGEWISE_FIELDS(BasicUserData, (), uid, name, socialId, soundOn, musicOn, vip, level, stage)
};

}  // namespace edgewise
