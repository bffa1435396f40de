#include "bake/sound/master.h"

#include "bake/sound/filter.h"

namespace edgewise::bake {
namespace {

constexpr double kCommonLoudness = -16;
/// The ear sums sound over about this many seconds, so anything shorter seems quieter.
constexpr double kMoment = 0.15;

/// Takes out any offset, rumble that no phone can play, and the fizz at the very top.
void KeepAudibleBand(Samples& samples) {
  constexpr double kSettling = 0.1;
  samples.resize(samples.size() + SampleCount(kSettling));
  Filter bottom(40), top(12000);
  for (double& sample : samples) sample = top.Process(bottom.Process(sample).high).low;
}

/// Turns the sound down smoothly around each peak that is too high. A loop is gone round twice, so that a
/// peak near one end is also felt at the other.
void Limit(Samples& samples, bool loops) {
  const double attack = DecayFactor(Seconds(1), 0.015), release = DecayFactor(Seconds(1), 0.12);
  const size_t count = samples.size(), steps = loops ? 2 * count : count;
  Samples cut(count);
  for (size_t i = 0; i < count; ++i) cut[i] = 1 - kPeakCeiling / std::max(kPeakCeiling, std::abs(samples[i]));
  for (size_t i = 1; i < steps; ++i)
    cut[i % count] = std::max(cut[i % count], cut[(i - 1) % count] * release);
  for (size_t i = steps - 1; i-- > 0;)
    cut[i % count] = std::max(cut[i % count], cut[(i + 1) % count] * attack);
  for (size_t i = 0; i < count; ++i) samples[i] *= 1 - cut[i];
}

void MatchLoudness(Samples& samples, double level, bool loops) {
  // Limiting takes some loudness away, which the second round gives back.
  for (int round = 0; round < 2; ++round) {
    Scale(samples, FromDecibels(kCommonLoudness + level - Loudness(samples)));
    Limit(samples, loops);
  }
}

void TrimTail(Samples& samples) {
  const double inaudible = Peak(samples) * FromDecibels(-50);
  while (std::abs(samples.back()) < inaudible) samples.pop_back();
}

void Fade(auto first, size_t count) {
  for (size_t i = 0; i < count; ++i) first[i] *= static_cast<double>(i) / count;
}

/// Moves the loop's start back to a zero crossing, so that it also starts, and ends, without a click.
void StartAtQuietPoint(Samples& loop) {
  const auto jump = [](auto at) { return std::abs(at[0]) + std::abs(at[-1]); };
  auto best = loop.end() - 1;
  for (auto at = loop.end() - SampleCount(0.03); at != loop.end(); ++at)
    if (jump(at) < jump(best)) best = at;
  std::rotate(loop.begin(), best, loop.end());
}

}  // namespace

double Loudness(const Samples& samples) {
  constexpr double kPresenceBoost = 0.7;
  Filter bass(120, 0.5), presence(3000, 0.5);
  const size_t window = SampleCount(kMoment);
  Samples power(samples.size());
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double heard = bass.Process(samples[i]).high;
    power[i] = std::pow(heard + kPresenceBoost * presence.Process(heard).band, 2);
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return 10 * std::log10(loudest / window);
}

Samples MasterOneShot(Samples samples, double level) {
  KeepAudibleBand(samples);
  MatchLoudness(samples, level, /*loops=*/false);
  TrimTail(samples);
  Fade(samples.begin(), std::min(SampleCount(0.0005), samples.size()));
  Fade(samples.rbegin(), std::min(SampleCount(0.03), samples.size() / 4));
  return samples;
}

Samples MasterLoop(Samples samples, double seconds, double level) {
  KeepAudibleBand(samples);
  Samples loop(SampleCount(seconds));
  for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
  MatchLoudness(loop, level, /*loops=*/true);
  StartAtQuietPoint(loop);
  return loop;
}

}  // namespace edgewise::bake
