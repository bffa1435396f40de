/*
 * Turns draws, taps and levels into hits, damage, slide ends and weapon ranges without keeping any
 * state, so equal arguments give equal results. An opponent's attack comes from RollForTurn, and
 * Soften can then fit it to the player's last tap within the limits of OnboardingLimitsAt.
 */
#include "game/fighter/fighter_rules.h"

#include <algorithm>

#include "game/config/level_rules.h"
#include "game/config/power_rule.h"

namespace edgewise::fighter_rules {
namespace {

constexpr AttackRoll kFullAttack{5, 0.45f, 0.55f};

/// The last draws that give two, three and four hits.
struct Bands {
  int twoHits, threeHits, fourHits;
};

AttackRoll FirstTurnRoll(int draw) {
  if (draw <= 9) return {3, 0.25f, 0.35f};
  return draw <= 19 ? AttackRoll{4, 0.35f, 0.45f} : kFullAttack;
}

}  // namespace

AttackRoll RollForTurn(int turn, int draw) {
  constexpr Bands kBandsInRotation[] = {{9, 19, 29}, {9, 29, 49}, {9, 19, 39}};
  if (turn == 1) return FirstTurnRoll(draw);
  // Turn 2 uses the third row, turn 3 the first and turn 4 the second. A draw of 25 gives 4, 4 and
  // 3 hits in those turns.
  const Bands& bands = kBandsInRotation[turn % std::size(kBandsInRotation)];
  if (draw <= bands.twoHits) return {2, 0.15f, 0.24f};
  if (draw <= bands.threeHits) return {3, 0.25f, 0.34f};
  return draw <= bands.fourHits ? AttackRoll{4, 0.35f, 0.44f} : kFullAttack;
}

OnboardingLimits OnboardingLimitsAt(int level) {
  // Whole-number division, so the limits change in steps: stage 0 gives 0.6, 0.8, 90 and 100, and
  // stage 1 gives 0.8, 1.0, 60 and 95.
  const int stage = level / level_rules::kOnboardingEnd;
  return {stage * 0.2f + 0.6f, stage * 0.2f + 0.8f, 90 - stage * 30, 100 - stage * 5};
}

AttackRoll Soften(AttackRoll roll, int draw, DuelHost::Tap lastTap, const OnboardingLimits& limits) {
  // Folds the bar at its middle: 0.7 counts as 0.3.
  const float power = std::min(lastTap.power, 1 - lastTap.power);
  const int hits = lastTap.totalHit - (draw < limits.less) + (draw > limits.more);
  return {std::clamp(hits, 1, power_rule::kMaxHits), std::min(roll.low, limits.minPower * power),
          std::min(roll.high, limits.maxPower * power)};
}

std::int64_t NextHitDamage(std::int64_t planned, std::int64_t remaining, int hitsLeft) {
  if (hitsLeft == 1) return remaining;
  // A hit that would use up the rest too early takes half of it: 80 planned with 60 remaining and
  // 2 hits left deals 30, and the last hit deals the other 30.
  return hitsLeft > 1 && planned > remaining ? remaining / 2 : planned;
}

std::int64_t BlockedDamage(std::int64_t dame, int percent) {
  // In two parts, so that the product cannot overflow.
  return std::max<std::int64_t>(dame / 100 * percent + dame % 100 * percent / 100, 1);
}

float SlideEnd(float from, float distance, float limit) {
  // The bounds widen to take in `from`: at 5 with a limit of 3, moving out by 1 ends at 5, while
  // moving in is free.
  return std::clamp(from + distance, std::min(from, -limit), std::max(from, limit));
}

WeaponRange OpponentWeapons(int heroLevel, int levelCount, bool isBossLevel) {
  // Needs a `levelCount` of at least 1. Both ranges then hold at least one weapon, even for a hero
  // at the lowest or highest level.
  heroLevel = std::clamp(heroLevel, 0, levelCount - 1);
  if (isBossLevel) return {std::min(heroLevel + 1, levelCount - 1), levelCount};
  return {0, std::max(heroLevel, 1)};
}

}  // namespace edgewise::fighter_rules
