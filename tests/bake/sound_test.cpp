/*
 * Bakes small recipes, and reads the sounds already baked from the game's own recipes, then judges
 * them by measuring their samples. Bake writes a recipe and an instrument kit to a temporary
 * folder, runs the baker and hands the bytes to Decode; Slice cuts out a stretch by time and Hertz
 * finds its pitch. The last two tests skip Bake: they read finished files below BAKED_CONTENT_DIR,
 * so the content has to be baked before they run.
 */
#include "bake/sound/sound.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <gmock/gmock.h>

#include "bake/sound/master.h"
#include "support/temp_folder.h"

namespace edgewise::bake {
namespace {

namespace fs = std::filesystem;

// Takes everything after the first 44 bytes as 16-bit samples, so the input must be at least that
// long. Dividing by INT16_MAX maps 32767 to 1.0.
Samples Decode(const std::string& wav) {
  constexpr size_t kHeaderBytes = 44;
  std::vector<int16_t> pcm((wav.size() - kHeaderBytes) / 2);
  std::memcpy(pcm.data(), wav.data() + kHeaderBytes, pcm.size() * 2);
  Samples samples(pcm.begin(), pcm.end());
  Scale(samples, 1.0 / INT16_MAX);
  return samples;
}

// The result is decoded into samples of its own before the folder goes out of scope.
Samples Bake(const std::string& recipe) {
  const test::TempFolder folder;
  folder.Write("kit.inc.json", R"({"beep": [{"wave": "sine", "pitch": 1}],
                                   "string": [{"wave": "pluck", "pitch": 1, "lowpass": 200}]})");
  folder.Write("x.sound.json", recipe);
  Job job(folder.Path(), folder.Path() / "x.sound.json");
  return Decode(BakeSound(job));
}

/// A score with four steps a second.
std::string Score(const std::string& instrument, const std::string& notes, const std::string& more = "") {
  // The extra fields land between two others, so a non-empty text must end with a comma.
  return R"({"score": {"instruments": "kit.inc.json", "tempo": 120, )" + more +
         R"("tracks": [{"instrument": ")" + instrument + R"(", "notes": ")" + notes + R"("}]}})";
}

// Times are in seconds and must lie within the samples, as subspan checks nothing. The result is a
// view, so the samples must outlive it.
std::span<const double> Slice(const Samples& samples, double from, double to) {
  return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// Counts the places where the wave rises through zero. Five rises enclose four periods, so if they
// span 0.01 s the result is 400. Fewer than two rises enclose no period and give 0.
double Hertz(std::span<const double> samples) {
  std::vector<size_t> rises;
  for (size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0) rises.push_back(i);
  return rises.size() < 2 ? 0 : (rises.size() - 1) / Seconds(rises.back() - rises.front());
}

TEST(Sound, NotesComeOnTimeAndInTune) {
  for (const char* instrument : {"beep", "string"}) {
    SCOPED_TRACE(instrument);
    // A step lasts 0.25 s: A4 sounds from 0 and is held to 0.5, the rest lasts to 0.75, and the
    // pattern puts F#5 at 0.75 and Bb4 at 1.0. Each window below keeps clear of the step's edges.
    const Samples tune = Bake(Score(instrument, "A4 - . end", R"("patterns": {"end": "F#5 Bb4"},)"));
    EXPECT_NEAR(Hertz(Slice(tune, 0.3, 0.45)), 440, 1);
    EXPECT_LT(Peak(Slice(tune, 0.6, 0.74)), 0.001);
    EXPECT_NEAR(Hertz(Slice(tune, 0.8, 0.95)), 740, 1);
    EXPECT_NEAR(Hertz(Slice(tune, 1.05, 1.2)), 466.2, 1);
  }
}

TEST(Sound, ALoopsTailRingsOnIntoItsStart) {
  // The layer runs from 0.8 to 1.3 s in a loop of 1 s, so its last 0.3 s must be mixed into the
  // beginning.
  const Samples loop = Bake(R"({"loop": 1, "layers": [
      {"wave": "sine", "pitch": 300, "start": 0.8, "length": 0.5}]})");
  ASSERT_EQ(loop.size(), SampleCount(1));
  Samples twice = loop;
  MixInto(twice, loop, loop.size());
  const auto seam = Slice(twice, 0.9, 1.2);
  EXPECT_NEAR(Hertz(seam), 300, 0.5);
  // A sine of this height changes by at most peak * 2 pi * 300 / rate from one sample to the next.
  // A larger jump would be a click at the seam; 5% is left for rounding.
  const double steepest = Peak(seam) * kTurn * 300 / kSampleRate;
  for (size_t i = 1; i < seam.size(); ++i) ASSERT_LT(std::abs(seam[i] - seam[i - 1]), 1.05 * steepest);
}

TEST(Sound, BadRecipesNameThePlaceAndWhatWasExpected) {
  const std::pair<std::string, std::string> cases[] = {
      {"{}", "x.sound.json: expected \"layers\" or a \"score\""},
      {R"({"layers": [{"wave": "noise", "gian": 1}]})", "layers[0].gian: expected one of the keys wave,"},
      {R"({"layers": [{"wave": "organ"}]})", "layers[0].wave: expected one of sine,"},
      {R"({"layers": [{"wave": "sine"}]})", "layers[0]: expected the key \"pitch\""},
      {R"({"layers": [{"wave": "saw", "pitch": [9, 0]}]})", "layers[0].pitch[1]: expected a number from"},
      {Score("tuba", "A4"), "score.tracks[0].instrument: expected an instrument of kit.inc.json"},
      {Score("beep", "A4 H4"), "notes: expected a note or the name of a pattern, not \"H4\""},
      {Score("beep", "A4 . . | A4"), "notes: expected 8 steps in each bar, near bar 1"},
      {Score("beep", "A4 . .", R"("bars": 2,)"), "notes: expected a length that divides 16 steps, not 3"},
      {Score("beep", "a", R"("patterns": {"a": "A4 a"},)"), "patterns.a: expected a pattern that does not"},
  };
  // Only a part of each message is compared, since the lists of keys and waves go on after it.
  for (const auto& [recipe, message] : cases)
    EXPECT_THAT([&] { Bake(recipe); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(message)));
}

TEST(Sound, EveryRecipeOfTheGameBakesToACleanSoundOfItsOwn) {
  // Keyed by the samples themselves, so two recipes collide only if every sample is equal; the
  // value tells which one came first.
  std::map<Samples, std::string> heard;
  for (const auto& entry : fs::directory_iterator("content/sounds")) {
    if (!entry.path().native().ends_with(".sound.json")) continue;
    // Two stems are needed: Name.sound.json becomes Name.sound, then Name.
    const std::string name = entry.path().stem().stem();
    SCOPED_TRACE(name);
    const Samples sound = Decode(ReadFile(BAKED_CONTENT_DIR "/sounds/" + name + ".wav"));
    ASSERT_GT(sound.size(), SampleCount(0.02));
    EXPECT_NEAR(Loudness(sound), -16 + Source::Load(entry.path()).NumberOr("level", 0), 1.5);
    EXPECT_LT(Peak(sound), 0.8);
    // A mean away from zero would be a constant offset, and a first or last sample away from zero
    // would click.
    EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / sound.size(), 0, 0.001);
    EXPECT_NEAR(sound.front(), 0, 0.005);
    EXPECT_NEAR(sound.back(), 0, 0.005);
    const auto [first, isNew] = heard.emplace(sound, name);
    EXPECT_TRUE(isNew) << "the same as " << first->second;
  }
  // Without this the test would pass on a folder that holds no recipes.
  EXPECT_FALSE(heard.empty());
}

TEST(Sound, SustainedLoopsHaveNoGapWhereTheyJoin) {
  for (const std::string name : {"MenuMusic", "IngameMusic", "KiCharge", "ProjectileMove", "BombFuse"}) {
    SCOPED_TRACE(name);
    const Samples loop = Decode(ReadFile(BAKED_CONTENT_DIR "/sounds/" + name + ".wav"));
    // Silence of 0.05 s at either end would be heard as a gap on each repeat, so both edges must
    // reach a tenth of the loop's peak.
    const size_t edge = SampleCount(0.05);
    EXPECT_GT(Peak(std::span(loop).first(edge)), 0.1 * Peak(loop));
    EXPECT_GT(Peak(std::span(loop).last(edge)), 0.1 * Peak(loop));
  }
}

}  // namespace
}  // namespace edgewise::bake
