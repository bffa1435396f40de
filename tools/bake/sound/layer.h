#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bake/sound/curve.h"
#include "bake/sound/samples.h"

namespace edgewise::bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck, Metal, Voice };

/// One overtone of a struck object.
struct Partial {
  double ratio;
  double gain;
  double decay;
};

/// A wave that sways a layer's pitch, phase or level.
struct Modulation {
  Curve rate{1};
  Curve depth{0};
};

/// Plays a layer several times. The curves run from the first time to the last.
struct Repeat {
  int count = 1;
  Curve every{0};
  Curve semitones{0};
  Curve gain{1};
  /// From 0 to 1: how much each time strays in moment and level.
  double scatter = 0;
  /// How many semitones each time may stray.
  double detune = 0;
};

/// One strand of a sound: a wave with its filters and its envelope. docs/sounds.md describes the fields.
struct Layer {
  Wave wave = Wave::Sine;
  Curve pitch{1};
  std::optional<Modulation> vibrato, tremolo, fm;
  std::vector<Partial> partials;
  std::array<Curve, 3> formants;
  double breath = 0;

  std::optional<Curve> lowpass, highpass, bandpass;
  std::optional<double> resonance;
  double drive = 0;

  double start = 0;
  std::optional<double> length, decay;
  double attack = 0.002;
  double release = 0.02;
  Curve shape{1};
  double gain = 1;
  Repeat repeat;
};

/// What a score asks of an instrument. Layers played without a score get the defaults, which makes their
/// pitches plain hertz.
struct Note {
  double hertz = 1;
  double seconds = 0.2;

  auto operator<=>(const Note&) const = default;
};

std::vector<Layer> ReadLayers(const Source& list);

/// Plays the layers together. Each is brought to full scale first, so that its `gain` is its peak.
Samples RenderLayers(const std::vector<Layer>& layers, const Note& note, Noise& noise);

}  // namespace edgewise::bake
