/*
 * Derives the planets of the mini-game from the level reached: how many there are, the time spent
 * on them and what they pay. The other methods build on GetCurrentPlanetCount, mostly with
 * `isRound` true for the capped count. Nothing is stored, so they may be called in any order.
 * Levels count from 1; level 0 would give no planets, and the count is used as a divisor.
 */
#include "game/config/game_config.h"

namespace edgewise {
namespace {

/// Each planet takes three levels to destroy.
constexpr int kLevelsPerPlanet = 3;
constexpr int kMostPlanetsShown = 6;

}  // namespace

int GameConfig::GetCurrentPlanetCount(int currentMiniGameLevel, bool isRound) const {
  // Rounds up, so a planet that has only been begun counts too: level 6 gives 2, level 7 gives 3.
  const int planets =
      currentMiniGameLevel / kLevelsPerPlanet + (currentMiniGameLevel % kLevelsPerPlanet != 0);
  return isRound ? std::min(planets, kMostPlanetsShown) : planets;
}

GameConfig::PlanetTimes GameConfig::GetFlyTimeAndHitTimeForEachPlanet(int currentMiniGameLevel) const {
  const auto planets = static_cast<float>(GetCurrentPlanetCount(currentMiniGameLevel, true));
  float time = maxSession * 0.5f / static_cast<float>(maximumPlanet);
  // Stretches a short session to `minSession`. With a maxSession of 12, a minSession of 4 and a
  // maximumPlanet of 6, level 1 begins with a time of 1 and ends with 2, so flight and hit make up
  // the 4.
  if (2 * time * planets < minSession) time = minSession * 0.5f / planets;
  return {time, time};
}

float GameConfig::GetTotalSession(int currentMiniGameLevel) const {
  const PlanetTimes times = GetFlyTimeAndHitTimeForEachPlanet(currentMiniGameLevel);
  const int planets = std::min(GetCurrentPlanetCount(currentMiniGameLevel, true), maximumPlanet);
  return (times.flyTime + times.hitTime) * static_cast<float>(planets);
}

float GameConfig::GetTotalFlytime(int currentMiniGameLevel) const {
  return GetFlyTimeAndHitTimeForEachPlanet(currentMiniGameLevel).flyTime *
         static_cast<float>(GetCurrentPlanetCount(currentMiniGameLevel, true));
}

std::int64_t GameConfig::GetRewardPerPlanet(int currentMiniGameLevel) const {
  return basePlanetReward * currentMiniGameLevel /
         std::min(GetCurrentPlanetCount(currentMiniGameLevel, true), maximumPlanet);
}

std::int64_t GameConfig::GetReward(int planetIndex, int currentMiniGameLevel) const {
  if (planetIndex < GetCurrentPlanetCount(currentMiniGameLevel, true) - 1) {
    return kLevelsPerPlanet * basePlanetReward;
  }
  // Past the maximum, the last planet takes all levels left over: with a maximumPlanet of 6, level
  // 20 pays it for 20 - 15 = 5.
  if (GetCurrentPlanetCount(currentMiniGameLevel, false) > maximumPlanet) {
    return basePlanetReward * (currentMiniGameLevel - kLevelsPerPlanet * (maximumPlanet - 1));
  }
  // Level 7 pays its third planet for 1 level and level 9 for 3, where a plain remainder would
  // give 0.
  return basePlanetReward * ((currentMiniGameLevel - 1) % kLevelsPerPlanet + 1);
}

bool GameConfig::IsCanDestroyPlanet(int planetIndex, int currentMiniGameLevel) const {
  return planetIndex < GetCurrentPlanetCount(currentMiniGameLevel, true) - 1 ||
         currentMiniGameLevel % kLevelsPerPlanet == 0;
}

}  // namespace edgewise
