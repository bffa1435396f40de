/*
 * Renders layers to samples and mixes them into one sound. For each repeat of each layer,
 * RenderLayers works out a transposition, a gain and a start time, and RenderOnce makes the wave
 * from a pitch track, filters it, shapes it and brings it to full scale. All random strays and the
 * wave itself draw on the same Noise, so the order of the calls affects the result.
 */
#include "bake/sound/filter.h"
#include "bake/sound/layer.h"
#include "bake/sound/waves.h"

namespace edgewise::bake {
namespace {

/// Calls `visit(sample, position)` for each sample, with positions from 0 to 1.
void ForEach(Samples& samples, auto visit) {
  for (size_t i = 0; i < samples.size(); ++i) visit(samples[i], static_cast<double>(i) / samples.size());
}

/// Calls `visit(sample, swing, depth)` for each sample, with a swing from -1 to 1.
void Modulate(Samples& samples, const Modulation& modulation, auto visit) {
  // The phase is summed sample by sample, so a changing rate bends the sway without a jump.
  double turns = 0;
  ForEach(samples, [&](double& sample, double position) {
    visit(sample, std::sin(kTurn * turns), modulation.depth.At(position));
    turns += modulation.rate.FrequencyAt(position) / kSampleRate;
  });
}

// Holds one frequency for each sample, in hertz; vibrato then multiplies it, a depth of 12
// swinging an octave either way.
Samples PitchTrack(const Layer& layer, double seconds, double multiple) {
  Samples hertz(SampleCount(seconds));
  ForEach(hertz,
          [&](double& pitch, double position) { pitch = multiple * layer.pitch.FrequencyAt(position); });
  if (layer.vibrato) {
    Modulate(hertz, *layer.vibrato,
             [](double& pitch, double swing, double depth) { pitch *= FromSemitones(swing * depth); });
  }
  return hertz;
}

void Sweep(Samples& samples, const Curve& hertz, double shift, double resonance,
           double Filter::Output::*tap) {
  // One filter runs through the whole sound and is only retuned, so its state carries over between
  // samples.
  Filter filter;
  ForEach(samples, [&](double& sample, double position) {
    filter.Tune(shift * hertz.FrequencyAt(position), resonance);
    sample = filter.Process(sample).*tap;
  });
}

void Normalise(Samples& samples) {
  // Silence has no peak to divide by and is left as it is.
  if (const double peak = Peak(samples); peak > 0) Scale(samples, 1 / peak);
}

void ApplyFilters(Samples& samples, const Layer& layer, double shift) {
  constexpr double kBandResonance = 2;
  if (layer.bandpass)
    Sweep(samples, *layer.bandpass, shift, layer.resonance.value_or(kBandResonance), &Filter::Output::band);
  if (layer.highpass) Sweep(samples, *layer.highpass, shift, Filter::kFlat, &Filter::Output::high);
  if (layer.lowpass) {
    // The layer's resonance goes to the bandpass if there is one, and otherwise to the lowpass, so
    // it is not applied twice. The highpass stays flat.
    const double resonance = layer.bandpass ? Filter::kFlat : layer.resonance.value_or(Filter::kFlat);
    Sweep(samples, *layer.lowpass, shift, resonance, &Filter::Output::low);
  }
}

/// A quarter of a sine: a release that overlaps an equal attack keeps noise at an even level.
double Ramp(double share) {
  return share >= 1 ? 1 : std::sin(share * kTurn / 4);
}

void ApplyEnvelope(Samples& samples, const Layer& layer) {
  const double seconds = Seconds(samples.size());
  // The factor for a single sample, multiplied in again at each step once the attack is over.
  const double fall = layer.decay ? DecayFactor(Seconds(1), *layer.decay) : 1;
  double level = 1;
  ForEach(samples, [&](double& sample, double position) {
    const double time = position * seconds;
    if (time > layer.attack) level *= fall;
    sample *=
        level * layer.shape.At(position) * Ramp(time / layer.attack) * Ramp((seconds - time) / layer.release);
  });
  // With a depth of 0.5 the level sways between 1 and 0.5; tremolo only ever turns down.
  if (layer.tremolo) {
    Modulate(samples, *layer.tremolo,
             [](double& sample, double swing, double depth) { sample *= 1 - depth * (1 - swing) / 2; });
  }
}

// An explicit length wins. A decay of 0.3 with the default attack lasts 0.302 seconds; with
// neither, the default note lasts 0.2 + 0.02 = 0.22.
double Duration(const Layer& layer, const Note& note) {
  if (layer.length) return *layer.length;
  return layer.decay ? layer.attack + *layer.decay : note.seconds + layer.release;
}

/// `shift` transposes the wave and its filters alike.
Samples RenderOnce(const Layer& layer, const Note& note, double shift, Noise& noise) {
  Samples samples = RenderWave(layer, PitchTrack(layer, Duration(layer, note), note.hertz * shift), noise);
  ApplyFilters(samples, layer, shift);
  ApplyEnvelope(samples, layer);
  // Full scale first, so that a given drive distorts each layer equally; tanh lowers the peak,
  // hence the second pass.
  Normalise(samples);
  if (layer.drive > 0) {
    for (double& sample : samples) sample = std::tanh(layer.drive * sample);
    Normalise(samples);
  }
  return samples;
}

}  // namespace

Samples RenderLayers(const std::vector<Layer>& layers, const Note& note, Noise& noise) {
  Samples mix;
  for (const Layer& layer : layers) {
    const Repeat& repeat = layer.repeat;
    double time = layer.start;
    for (int i = 0; i < repeat.count; ++i) {
      // Five repeats sit at 0, 0.25, 0.5, 0.75 and 1, and a single one at 0.
      const double position = i / std::max(1.0, repeat.count - 1.0);
      const double shift = FromSemitones(repeat.semitones.At(position) + repeat.detune * noise.Next());
      const double gain = repeat.gain.At(position) * (1 - repeat.scatter * std::abs(noise.Next()));
      MixInto(mix, RenderOnce(layer, note, shift, noise), SampleCount(time), layer.gain * gain);
      // Gaps add up, so a stray in one moves all later repeats.
      time += repeat.every.At(position) * (1 + repeat.scatter * noise.Next());
    }
  }
  return mix;
}

}  // namespace edgewise::bake
