#pragma once

#include <algorithm>
#include <cstdint>

/// The beam game's arithmetic.
namespace edgewise::beam_rules {

/// The tag of the projectile's colliders.
inline constexpr const char* kBeamTag = "Beam";
/// Seconds between two payments of a burn.
inline constexpr float kPaymentInterval = 0.1f;

/// The smaller the timing ring, the stronger the shot; near enough to nothing is perfect.
constexpr float PowerOfRing(float ringScale) {
  constexpr float kPerfectAbove = 0.9f;
  const float power = 1 - ringScale;
  return power > kPerfectAbove ? 1 : power;
}

/// The beam's stay on one planet.
struct Burn {
  float seconds = 0;
  std::int64_t coins = 0, coinsPerPayment = 0;
};

/// A burn that the power cuts short pays its share of the planet's reward.
constexpr Burn PlanBurn(float fullSeconds, float powerLeft, std::int64_t fullReward) {
  const float seconds = std::min(fullSeconds, powerLeft);
  if (seconds <= 0) return {};
  const auto coins =
      static_cast<std::int64_t>(double{seconds} * static_cast<double>(fullReward) / fullSeconds);
  return {seconds, coins, static_cast<std::int64_t>(static_cast<double>(coins) * kPaymentInterval / seconds)};
}

}  // namespace edgewise::beam_rules
