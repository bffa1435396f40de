#pragma once

#include "engine/content/fields.h"

/// The words in which levels and advertisements are reported, shared by the game and the services.
namespace edgewise {

enum class LevelDifficulty { Easy, Normal, Hard };
EDGEWISE_ENUM(LevelDifficulty, Easy, Normal, Hard)

enum class PassLevelStatus { Fail, Pass, FailAfterPassed, Repass };
EDGEWISE_ENUM(PassLevelStatus, Fail, Pass, FailAfterPassed, Repass)

enum class AdsType { RewardedVideo, Interstitial };
EDGEWISE_ENUM(AdsType, RewardedVideo, Interstitial)

}  // namespace edgewise
