/*
 * Turns a score into one buffer of sound. Each track's notes become a pattern, the pattern is
 * repeated over the score's bars, and its notes are rendered by the track's instrument and mixed
 * in at their swung times. All tracks draw on the same noise stream one after another, so
 * reordering tracks or notes changes the sound of those that follow.
 */
#include "bake/sound/score.h"

#include <map>

#include <fmt/format.h>

#include "bake/sound/effects.h"
#include "bake/sound/layer.h"
#include "bake/sound/pattern.h"

namespace edgewise::bake {
namespace {

constexpr int kBeatsPerBar = 4;

double BeatSeconds(const Source& score) {
  return 60 / score["tempo"].Number(30, 600);
}
// A written value must lie from 1 to 256, so 0 can only mean that the key is absent: the score
// then has no loop.
int Bars(const Source& score) {
  return score.NumberOr("bars", 0, 1, 256);
}

/// The track's pattern, repeated to fill the score's bars.
Pattern ReadTrackPattern(const Source& track, const Source& score, int stepsPerBar) {
  const Pattern once = ReadPattern(track["notes"], score.Find("patterns"), stepsPerBar);
  // Without bars this is 0, which leaves no remainder below and adds no copies, so the pattern
  // plays once.
  const int loopSteps = Bars(score) * stepsPerBar;
  if (loopSteps % once.steps != 0)
    track["notes"].Expected(fmt::format("a length that divides {} steps, not {}", loopSteps, once.steps));

  Pattern whole = once;
  // With 16 steps to fill and a pattern of 4, copies start at steps 4, 8 and 12.
  for (; whole.steps < loopSteps; whole.steps += once.steps) {
    for (Pattern::Entry entry : once.entries) {
      entry.step += whole.steps;
      whole.entries.push_back(entry);
    }
  }
  return whole;
}

/// Seconds from the start. Swing delays the second half of every beat.
double TimeOf(double beats, double beatSeconds, double swing) {
  // The delay is greatest in mid-beat and nil on the beat: at a swing of 0.2, beat 2.5 moves to
  // 2.6 and 2.75 to 2.8. Swing stops at 0.5, so notes keep their order.
  const double intoBeat = beats - std::floor(beats);
  return (beats + swing * std::min(intoBeat, 1 - intoBeat)) * beatSeconds;
}

Samples RenderTrack(const Source& track, const Source& score, const Source& instruments, Noise& noise) {
  // No player strikes twice alike.
  constexpr double kUnevenness = 0.1;
  track.AllowKeys({"instrument", "notes", "stepsPerBeat", "transpose", "gain", "echo", "reverb"});
  const auto instrument = instruments.Find(track["instrument"].Text());
  if (!instrument) track["instrument"].Expected("an instrument of " + instruments.File().filename().string());
  const std::vector<Layer> layers = ReadLayers(*instrument);
  const int stepsPerBeat = track.NumberOr("stepsPerBeat", 2, 1, 16);
  const double transpose = FromSemitones(track.NumberOr("transpose", 0, -48, 48));
  const double gain = track.NumberOr("gain", 1, 0, 10);
  const double beatSeconds = BeatSeconds(score);
  const double swing = score.NumberOr("swing", 0, 0, 0.5);

  Samples mix;
  // Notes of equal pitch and length share one rendering within the track.
  std::map<Note, Samples> played;
  for (const Pattern::Entry& entry : ReadTrackPattern(track, score, stepsPerBeat * kBeatsPerBar).entries) {
    // Three steps at 2 steps per beat and 0.5 seconds per beat last 0.75 seconds; swing moves the
    // start alone.
    const Note note{entry.hertz * transpose, entry.steps * beatSeconds / stepsPerBeat};
    Samples& sound = played[note];
    // Looking up a new note inserts an empty sound, which marks it as still to be rendered.
    if (sound.empty()) sound = RenderLayers(layers, note, noise);
    const double time = TimeOf(static_cast<double>(entry.step) / stepsPerBeat, beatSeconds, swing);
    MixInto(mix, sound, SampleCount(time), gain * entry.gain * (1 + kUnevenness * noise.Next()));
  }
  ApplyEffects(mix, track);
  return mix;
}

}  // namespace

std::optional<double> LoopSeconds(const Source& score) {
  if (Bars(score) == 0) return std::nullopt;
  return Bars(score) * kBeatsPerBar * BeatSeconds(score);
}

Samples RenderScore(const Source& score, Job& job, Noise& noise) {
  score.AllowKeys({"instruments", "tempo", "swing", "bars", "patterns", "tracks"});
  // The instruments' path is taken from the score's own folder, not from the working directory.
  const std::filesystem::path file = score.File().parent_path() / score["instruments"].Text();
  if (!std::filesystem::exists(file)) score["instruments"].Expected("the name of a file beside this one");
  const Source instruments = job.Load(file);
  Samples mix;
  for (const Source& track : score["tracks"].Items())
    MixInto(mix, RenderTrack(track, score, instruments, noise));
  return mix;
}

}  // namespace edgewise::bake
