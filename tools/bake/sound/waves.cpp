/*
 * Makes a layer's bare wave, one sample for each entry of the pitch curve. RenderWave picks the
 * generator; the tonal ones, other than the plucked string, add up their phase in turns, one turn
 * to a period, so a gliding pitch causes no jumps. The noisy ones advance the caller's noise
 * stream, which affects whatever is rendered next.
 */
#include "bake/sound/waves.h"

#include "bake/sound/filter.h"

namespace edgewise::bake {
namespace {

double Fraction(double value) {
  // Flooring keeps the result in 0 to 1 for negative phases too, which a bend can cause: -0.25
  // gives 0.75.
  return value - std::floor(value);
}

/// A saw whose jump is rounded over two samples; a sharp one would fold back as off-key whistles.
double Saw(double turns, double step) {
  const double phase = Fraction(turns);
  const double ramp = 2 * phase - 1;
  // Both sides of the jump meet at 0: the ramp's -1 at phase 0 gains 1, and its 1 just before the
  // next period loses 1. One step away from the jump the correction has faded to nothing.
  if (phase < step) return ramp + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
  return ramp;
}

double Oscillate(Wave wave, double turns, double step) {
  switch (wave) {
    // Passes through 0, 1, 0 and -1 at successive quarter turns, in phase with the sine.
    case Wave::Triangle: return 1 - 4 * std::abs(Fraction(turns + 0.25) - 0.5);
    // Two saws half a turn apart cancel each other's slope, leaving two flat levels whose edges
    // are both rounded.
    case Wave::Square: return Saw(turns, step) - Saw(turns + 0.5, step);
    case Wave::Saw: return Saw(turns, step);
    default: return std::sin(kTurn * turns);
  }
}

Samples Oscillator(Wave wave, const Samples& hertz, const std::optional<Modulation>& fm) {
  Samples out(hertz.size());
  double turns = 0, modulatorTurns = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double step = hertz[i] / kSampleRate;
    double bend = 0;
    if (fm) {
      const double position = static_cast<double>(i) / out.size();
      // The depth is in radians, so dividing by a full turn makes the bend fit `turns`. It shifts
      // the phase for this sample alone and is not added up.
      bend = fm->depth.At(position) * std::sin(kTurn * modulatorTurns) / kTurn;
      modulatorTurns += step * fm->rate.At(position);
    }
    out[i] = Oscillate(wave, turns + bend, step);
    turns += step;
  }
  return out;
}

Samples WhiteNoise(size_t count, Noise& noise) {
  Samples out(count);
  for (double& sample : out) sample = noise.Next();
  return out;
}

/// A string pulled aside near its end, travelling round a delay of one period that dulls it on each pass.
Samples Pluck(const Samples& hertz, Noise& noise) {
  constexpr double kPickPoint = 0.13;
  constexpr double kPickNoise = 0.12;
  constexpr double kDulling = 0.2;
  Samples out(hertz.size());
  const auto at = [&](double index) {
    if (index < 0) return 0.0;
    const size_t whole = index;
    return std::lerp(out[whole], out[whole + 1], index - whole);
  };
  const double firstPeriod = kSampleRate / hertz.front();
  for (size_t i = 0; i < out.size(); ++i) {
    // At least 3 samples back, so that the furthest read below, one sample later and its right
    // neighbour, still falls on finished samples.
    const double back = i - std::max(3.0, kSampleRate / hertz[i]);
    // A steady level passes unchanged, but a zigzag from sample to sample shrinks to 0.6 on each
    // pass, so high overtones die first.
    out[i] = std::lerp(at(back), (at(back - 1) + at(back + 1)) / 2, kDulling);
    // The pick feeds only the first period: 0.87 for its first 13%, then -0.13, which nearly
    // cancel out over the period.
    if (i < firstPeriod)
      out[i] += (i < firstPeriod * kPickPoint ? 1 - kPickPoint : -kPickPoint) + kPickNoise * noise.Next();
  }
  // The string would hold any offset in the pick for ever.
  Filter offset(hertz.front() / 2);
  for (double& sample : out) sample = offset.Process(sample).high;
  return out;
}

Samples Metal(const std::vector<Partial>& partials, const Samples& hertz) {
  Samples out(hertz.size());
  for (const Partial& partial : partials) {
    const double fall = DecayFactor(Seconds(1), partial.decay);
    double turns = 0, level = partial.gain;
    for (size_t i = 0; i < out.size(); ++i, level *= fall) {
      const double step = hertz[i] * partial.ratio / kSampleRate;
      // A partial at or above half the sample rate would fold back, so it stays silent: ratio 6 at
      // 4000 Hz gives a step of 0.54. Its phase and decay run on, ready for the pitch to glide
      // down again.
      if (step < 0.5) out[i] += level * std::sin(kTurn * turns);
      turns += step;
    }
  }
  return out;
}

/// A slightly unsteady buzz and some breath, shaped by the resonances of a mouth.
Samples Voice(const Layer& layer, Samples hertz, Noise& noise) {
  constexpr double kFormantGains[] = {1, -0.9, 0.5};
  constexpr double kFormantResonances[] = {5, 8, 10};
  constexpr double kUnsteadiness = 0.5;
  Filter wander(60);
  // Low-passed noise makes the pitch drift instead of jitter. The curve is this function's own
  // copy, so the caller's stays as it was.
  for (double& pitch : hertz) pitch *= 1 + kUnsteadiness * wander.Process(noise.Next()).low;

  Samples out = Oscillator(Wave::Saw, hertz, layer.fm);
  std::array<Filter, 3> mouth;
  for (size_t i = 0; i < out.size(); ++i) {
    const double position = static_cast<double>(i) / out.size();
    const double air = std::lerp(out[i], 2 * noise.Next(), layer.breath);
    // The buzz has already gone into `air`, so its slot can now gather the three bands.
    out[i] = 0;
    for (size_t f = 0; f < mouth.size(); ++f) {
      // Retuned for every sample, so that the vowel can glide while each filter keeps its state.
      mouth[f].Tune(layer.formants[f].FrequencyAt(position), kFormantResonances[f]);
      out[i] += kFormantGains[f] * mouth[f].Process(air).band;
    }
  }
  return out;
}

}  // namespace

Samples RenderWave(const Layer& layer, const Samples& hertz, Noise& noise) {
  switch (layer.wave) {
    case Wave::Noise: return WhiteNoise(hertz.size(), noise);
    case Wave::Pluck: return Pluck(hertz, noise);
    case Wave::Metal: return Metal(layer.partials, hertz);
    case Wave::Voice: return Voice(layer, hertz, noise);
    default: return Oscillator(layer.wave, hertz, layer.fm);
  }
}

}  // namespace edgewise::bake
