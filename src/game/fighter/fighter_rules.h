#pragma once

#include <cstdint>

#include "game/fighter/duel_host.h"

/// The arithmetic of a duel. Chance comes in as an argument.
namespace edgewise::fighter_rules {

/// The opponent's stand-in for a tap: its hits, and the stretch of the power bar that it stops in.
struct AttackRoll {
  int hits = 0;
  float low = 0, high = 0;

  bool operator==(const AttackRoll&) const = default;
};

/// `turn` counts from 1, and `draw` runs from 1 to 100.
AttackRoll RollForTurn(int turn, int draw);

/// How an early opponent follows the player's last tap.
struct OnboardingLimits {
  float minPower = 0, maxPower = 0;  ///< Shares of the player's power.
  int less = 0, more = 0;            ///< A draw below or above these takes or adds a hit.
};
OnboardingLimits OnboardingLimitsAt(int level);
AttackRoll Soften(AttackRoll roll, int draw, DuelHost::Tap lastTap, const OnboardingLimits& limits);

/// The next hit of a combo that has `remaining` left to deal in `hitsLeft` hits. The last takes the rest.
std::int64_t NextHitDamage(std::int64_t planned, std::int64_t remaining, int hitsLeft);

/// What gets through a block: `percent` of the damage, and at least 1.
std::int64_t BlockedDamage(std::int64_t dame, int percent);

/// Where a slide along x ends, if it may not go further than `limit` from the lane's middle. A fighter who is
/// further out already is not pulled back.
float SlideEnd(float from, float distance, float limit);

/// Weapon levels from `first` up to but not including `end`.
struct WeaponRange {
  int first = 0, end = 0;

  bool operator==(const WeaponRange&) const = default;
};
/// Below the hero's weapon, or on a boss level above it, as far as there are any.
WeaponRange OpponentWeapons(int heroLevel, int levelCount, bool isBossLevel);

}  // namespace edgewise::fighter_rules
