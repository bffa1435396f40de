/*
 * Turns a list of layer descriptions into Layer values ready to render. ReadLayers hands each item
 * to ReadLayer, which checks the keys, reads the wave and what belongs to that wave alone, then
 * the modulations, filters, envelope and repeats. Optional settings either take a default here or
 * stay empty, so that rendering can choose by what else the layer has. The bounds passed along
 * also keep later divisions and frequency ratios away from zero.
 */
#include <algorithm>

#include "bake/sound/layer.h"

namespace edgewise::bake {
namespace {

// Longest and shortest times are in seconds, the highest frequency in hertz.
constexpr double kLongest = 20;
constexpr double kShortest = 0.001;
constexpr double kHighest = 20000;

/// The three lowest resonances of a mouth, in hertz.
struct Vowel {
  char letter;
  std::array<double, 3> formants;
};
constexpr Vowel kVowels[] = {
    {'a', {780, 1220, 2600}}, {'e', {540, 1800, 2550}}, {'i', {310, 2250, 3000}},
    {'o', {500, 850, 2500}},  {'u', {340, 760, 2350}},
};

// Each letter adds one point to each of three parallel curves, so "ai" glides the first formant
// from 780 to 310 over the layer. A throat of 2 halves them all, 780 becoming 390.
std::array<Curve, 3> ReadFormants(const Source& vowels, double throat) {
  std::array<std::vector<double>, 3> paths;
  for (char letter : vowels.Text()) {
    const auto vowel = std::ranges::find(kVowels, letter, &Vowel::letter);
    if (vowel == std::end(kVowels)) vowels.Expected("only the letters a, e, i, o and u");
    for (size_t i = 0; i < paths.size(); ++i) paths[i].push_back(vowel->formants[i] / throat);
  }
  // An empty text never enters the loop, and a Curve built from no values would have no point for
  // SpanAt to read.
  if (paths[0].empty()) vowels.Expected("at least one vowel");
  return {Curve(paths[0]), Curve(paths[1]), Curve(paths[2])};
}

std::vector<Partial> ReadPartials(const Source& list) {
  std::vector<Partial> partials;
  for (const Source& item : list.Items()) {
    const std::vector<Source> values = item.Items();
    if (values.size() != 3) item.Expected("[ratio, gain, decay]");
    partials.push_back(
        {values[0].Number(0.1, 100), values[1].Number(0, 10), values[2].Number(kShortest, kLongest)});
  }
  return partials;
}

std::optional<double> ReadNumber(const Source& owner, std::string_view key, double least, double most) {
  if (const auto source = owner.Find(key)) return source->Number(least, most);
  return std::nullopt;
}

std::optional<Curve> ReadCurve(const Source& owner, std::string_view key, double least, double most) {
  if (const auto source = owner.Find(key)) return Curve::Read(*source, least, most);
  return std::nullopt;
}

// The unit of `deepest` depends on the caller: vibrato depth is in semitones, tremolo depth is the
// share of the level taken away. The rate starts above zero because it is read with FrequencyAt,
// which divides by values.
std::optional<Modulation> ReadModulation(const Source& layer, std::string_view key, double deepest) {
  const auto source = layer.Find(key);
  if (!source) return std::nullopt;
  source->AllowKeys({"rate", "depth"});
  return Modulation{Curve::Read((*source)["rate"], 0.01, 1000), Curve::Read((*source)["depth"], 0, deepest)};
}

Repeat ReadRepeat(const Source& source) {
  source.AllowKeys({"count", "every", "semitones", "gain", "scatter", "detune"});
  return {
      .count = static_cast<int>(source["count"].Number(1, 500)),
      .every = Curve::Read(source["every"], 0, 2),
      .semitones = ReadCurve(source, "semitones", -48, 48).value_or(Curve(0)),
      .gain = ReadCurve(source, "gain", 0, 10).value_or(Curve(1)),
      .scatter = source.NumberOr("scatter", 0, 0, 1),
      .detune = source.NumberOr("detune", 0, 0, 24),
  };
}

Layer ReadLayer(const Source& source) {
  source.AllowKeys({"wave",   "pitch",   "vibrato",  "tremolo",  "fm",        "partials", "vowels", "throat",
                    "breath", "lowpass", "highpass", "bandpass", "resonance", "drive",    "start",  "length",
                    "decay",  "attack",  "release",  "shape",    "gain",      "repeat"});
  Layer layer;
  // The names must stay in the order of Wave's enumerators, because the choice is cast straight to
  // one.
  layer.wave = static_cast<Wave>(
      source["wave"].Choice({"sine", "triangle", "square", "saw", "noise", "pluck", "metal", "voice"}));
  // Multiplied by the note's hertz when rendered: with a score, 2 means an octave above the note;
  // without one the note is 1 hertz, so 440 means 440 hertz. Noise keeps the constant 1.
  if (layer.wave != Wave::Noise) layer.pitch = Curve::Read(source["pitch"], 0.1, kHighest);
  if (layer.wave == Wave::Metal) layer.partials = ReadPartials(source["partials"]);
  if (layer.wave == Wave::Voice) {
    layer.formants = ReadFormants(source["vowels"], source.NumberOr("throat", 1, 0.25, 4));
    layer.breath = source.NumberOr("breath", 0.15, 0, 1);
  }
  layer.vibrato = ReadModulation(source, "vibrato", 24);
  layer.tremolo = ReadModulation(source, "tremolo", 1);
  layer.fm = ReadModulation(source, "fm", 20);

  // The lower bound of 20 keeps these curves positive, as FrequencyAt requires.
  layer.lowpass = ReadCurve(source, "lowpass", 20, kHighest);
  layer.highpass = ReadCurve(source, "highpass", 20, kHighest);
  layer.bandpass = ReadCurve(source, "bandpass", 20, kHighest);
  layer.resonance = ReadNumber(source, "resonance", 0.3, 50);
  layer.drive = source.NumberOr("drive", 0, 0, 20);

  layer.start = source.NumberOr("start", 0, 0, kLongest);
  // Both stay empty when not given, since Duration picks a different rule for each case.
  layer.length = ReadNumber(source, "length", kShortest, kLongest);
  layer.decay = ReadNumber(source, "decay", kShortest, kLongest);
  // Attack and release may be tiny but not zero, because ApplyEnvelope divides by both. The
  // defaults come from Layer itself.
  layer.attack = source.NumberOr("attack", layer.attack, 0.0002, kLongest);
  layer.release = source.NumberOr("release", layer.release, kShortest, kLongest);
  layer.shape = ReadCurve(source, "shape", 0, 1).value_or(layer.shape);
  layer.gain = source.NumberOr("gain", 1, 0, 10);
  if (const auto repeat = source.Find("repeat")) layer.repeat = ReadRepeat(*repeat);
  return layer;
}

}  // namespace

std::vector<Layer> ReadLayers(const Source& list) {
  std::vector<Layer> layers;
  for (const Source& item : list.Items()) layers.push_back(ReadLayer(item));
  return layers;
}

}  // namespace edgewise::bake
