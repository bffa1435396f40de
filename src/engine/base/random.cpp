/*
 * Random draws computed from one 64-bit counter, so a seed and an order of calls fix every result.
 * The engine's seed feeds one source that in turn seeds the play and cosmetic streams, which then
 * advance independently.
 */
#include "engine/base/random.h"

#include "engine/base/engine.h"

namespace edgewise {
namespace {

struct Streams {
  RandomSource seeds{Engine::Current().Options().seed};
  // Members initialise in declaration order, so reordering these two would change what a given
  // seed plays.
  RandomSource play{seeds.Bits()};
  RandomSource cosmetic{seeds.Bits()};
};

}  // namespace

// A counter through a 64-bit mixing function (SplitMix64): every seed is a good one.
std::uint64_t RandomSource::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int max) {
  // Widened first, since the distance between two ints can overflow an int.
  const std::int64_t span = std::int64_t{max} - min;
  return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomSource::Float(float min, float max) {
  // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
  constexpr int kSteps = (1 << 24) - 1;
  const float value = Lerp(min, max, static_cast<float>(Bits() >> 40) / kSteps);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec3 RandomSource::OnUnitSphere() {
  // Equal bands of height on a sphere have equal area, so a uniform height spreads points evenly.
  const float y = Float(-1, 1);
  const float angle = Float(0, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
  // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5, the ball that holds an
  // eighth of the volume.
  const float radius = std::cbrt(Float());
  return OnUnitSphere() * radius;
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Float(0, 2 * kPi);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

RandomSource& Random() {
  return Engine::Local<Streams>().play;
}

RandomSource& CosmeticRandom() {
  return Engine::Local<Streams>().cosmetic;
}

}  // namespace edgewise
