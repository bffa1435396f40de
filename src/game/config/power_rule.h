#pragma once

#include <cstdint>

/// What a place on the power bar, from 0 to 1, is worth.
namespace edgewise::power_rule {

inline constexpr int kSections = 9;
inline constexpr int kMaxHits = 5;

/// The place in whole hundredths; a half goes to the even one.
float RoundToPercent(float position);
/// From 0 to 8.
int Section(float percentPower);
/// One at either end, five in the middle.
int HitCount(float percentPower);
/// A tenth of `maxDame` at either end, all of it in the middle.
std::int64_t Damage(float percentPower, std::int64_t maxDame);

}  // namespace edgewise::power_rule
