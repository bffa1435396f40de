#pragma once

#include <algorithm>
#include <cstdint>

#include "core/settings/report_enums.h"

/// What a level's number says about it. Levels count from 1 and come in fours: two plain duels, a boss,
/// and a challenge or the fruit game.
namespace edgewise::level_rules {

inline constexpr int kLevelsPerLocation = 4;
/// Below this level the opponent goes easy on the player.
inline constexpr int kOnboardingEnd = 6;
/// The chest room opens at this many keys.
inline constexpr int kKeysForChests = 3;
/// A skin is offered after this many wins.
inline constexpr int kWinsPerSkinOffer = 4;

constexpr bool IsBossLevel(int level) {
  return level % kLevelsPerLocation == kLevelsPerLocation - 1;
}
/// Played as the fruit game, or else as a duel that opens with a preview of the opponent.
constexpr bool IsChallengeLevel(int level) {
  return level % kLevelsPerLocation == 0;
}
constexpr bool IsKeyLevel(int level) {
  return !IsChallengeLevel(level);
}

constexpr int LocationIndex(int level, int locationCount) {
  return (level - 1) / kLevelsPerLocation % locationCount;
}

constexpr LevelDifficulty DifficultyOf(int level) {
  if (IsBossLevel(level)) return LevelDifficulty::Hard;
  return IsChallengeLevel(level) ? LevelDifficulty::Easy : LevelDifficulty::Normal;
}

/// A loss pays a third of what a win would.
constexpr std::int64_t Payout(std::int64_t coinsForWin, bool isWin) {
  return isWin ? coinsForWin : coinsForWin / 3;
}

/// What the result screen pays before any boost or advertisement, at the player's current level: after a
/// win, the level that follows the one won.
constexpr std::int64_t ResultReward(int currentLevel, std::int64_t baseReward, bool isWin) {
  return Payout(currentLevel * baseReward, isWin);
}

/// By how many levels the opponents grow when the player arrives at `level`.
constexpr int EnemyLevelStep(int level) {
  constexpr int kLastEasyBoss = 5, kLastEasyChallenge = 10;
  const bool isLeap = (IsBossLevel(level) && level > kLastEasyBoss) ||
                      (IsChallengeLevel(level) && level > kLastEasyChallenge);
  return isLeap ? 2 : 1;
}

/// The level that stands in for one past the end of the table. It may lie outside the table itself.
constexpr int CalcLevel(int level, int tableSize, int beginFakeLevel) {
  return level <= tableSize ? level : beginFakeLevel + level % tableSize - 1;
}

/// Brings a stand-in that has no entry into the late cycle of a table of at least four: the entries from
/// `beginFakeLevel` to the last, cut to whole fours, or the last four when fewer remain. It keeps its place
/// among its four, and the pace past the table never falls back to that of the first levels.
constexpr int IntoLateCycle(int level, int tableSize, int beginFakeLevel) {
  if (level >= 1 && level <= tableSize) return level;
  const int first = std::clamp(beginFakeLevel, 1, tableSize - kLevelsPerLocation + 1);
  const int cycle = (tableSize - first + 1) / kLevelsPerLocation * kLevelsPerLocation;
  return first + ((level - first) % cycle + cycle) % cycle;
}

}  // namespace edgewise::level_rules
