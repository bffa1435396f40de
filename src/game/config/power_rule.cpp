/*
 * Turns a place on the power bar into a number of hits and a damage, both highest in the middle
 * and falling off towards the ends.
 */
#include "game/config/power_rule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace edgewise::power_rule {
namespace {

/// Where each section but the last ends.
constexpr std::array<float, kSections - 1> kSectionEnds{0.1f, 0.2f, 0.3f, 0.44f, 0.55f, 0.65f, 0.77f, 0.88f};
constexpr float kPercent = 0.01f;
constexpr float kEndShare = 10, kShareSlope = 180;
constexpr float kLeastShare = 0.1f;

}  // namespace

float RoundToPercent(float position) {
  return std::nearbyint(position * 100) * kPercent;
}

int Section(float percentPower) {
  // A place right on an end belongs to the section that it closes: 0.2f gives 1, and anything
  // above 0.88f gives 8.
  return static_cast<int>(std::ranges::lower_bound(kSectionEnds, percentPower) - kSectionEnds.begin());
}

int HitCount(float percentPower) {
  return kMaxHits - std::abs(Section(percentPower) - kSections / 2);
}

std::int64_t Damage(float percentPower, std::int64_t maxDame) {
  const float slope = kShareSlope * percentPower;
  // Climbs to the middle, then mirrors the climb: 0.25 gives 45 + 10 = 55 percent, and 0.75 gives
  // 190 - 135 = 55.
  const float share = percentPower <= 0.5f ? slope + kEndShare : kShareSlope + kEndShare - slope;
  const auto most = static_cast<float>(maxDame);
  const auto damage = static_cast<std::int64_t>(share * kPercent * most);
  return damage >= 1 ? damage : static_cast<std::int64_t>(most * kLeastShare);
}

}  // namespace edgewise::power_rule
