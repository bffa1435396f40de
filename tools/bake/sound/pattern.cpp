/*
 * Reads the text of a pattern into entries placed on a grid of steps. PatternReader splits lines
 * into words, and each word is a named pattern to read in place, a bar line to check, or one step.
 * The step count runs on through lines and nested patterns, so bar lines are checked against the
 * whole pattern so far.
 */
#include "bake/sound/pattern.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/sound/samples.h"

namespace edgewise::bake {
namespace {

constexpr double kSoftHit = 0.45;
constexpr int kDeepestNesting = 8;

/// The pitch of a name such as A4, F#3 or Bb5.
std::optional<double> NoteHertz(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
  // The index is the number of semitones above C: D is 2, F is 5, B is 11.
  const size_t letter = std::string_view("C D EF G A B").find(name.front());
  const size_t accidental = name.size() == 3 ? std::string_view("b #").find(name[1]) : 1;
  if (letter == name.npos || accidental == name.npos) return std::nullopt;
  // The accidental counts 0, 1 or 2 for flat, natural or sharp, hence the -1. A4 gives 48 + 9 + 1
  // - 1 = 57, which is 440 hertz.
  const int aboveC0 = 12 * (name.back() - '0') + static_cast<int>(letter + accidental) - 1;
  constexpr int kA4 = 57;
  return 440 * FromSemitones(aboveC0 - kA4);
}

class PatternReader {
 public:
  PatternReader(const std::optional<Source>& named, int stepsPerBar)
      : named_(named), stepsPerBar_(stepsPerBar) {}

  void Read(const Source& notes, int depth = 0) {
    // Without a limit, a pattern that names itself would recurse until the stack ran out.
    if (depth > kDeepestNesting) notes.Expected("a pattern that does not contain itself");
    for (const Source& line : notes.IsList() ? notes.Items() : std::vector{notes}) {
      std::istringstream words(line.Text());
      for (std::string word; words >> word;) {
        // Names are looked up first, so a pattern named "x" takes the place of the hit.
        if (const auto inner = named_ ? named_->Find(word) : std::nullopt)
          Read(*inner, depth + 1);
        else if (word == "|")
          CheckBarLine(line);
        else
          AddStep(word, line);
      }
    }
  }

  const Pattern& Result() const { return pattern_; }

 private:
  void CheckBarLine(const Source& line) const {
    // With 16 steps to a bar, a line after 30 steps is reported near bar 2.
    if (pattern_.steps % stepsPerBar_ != 0)
      line.Expected(
          fmt::format("{} steps in each bar, near bar {}", stepsPerBar_, pattern_.steps / stepsPerBar_ + 1));
  }

  void AddStep(const std::string& word, const Source& line) {
    if (word == "-") {
      // Lengthens each entry that ends right here, so a whole chord is held; after a rest nothing
      // ends here, and "-" is one more rest.
      for (Pattern::Entry& entry : pattern_.entries)
        if (entry.step + entry.steps == pattern_.steps) ++entry.steps;
    } else if (word == "x" || word == "o") {
      // A hit has no note, so its hertz is 1 and the layers' pitches stay plain hertz.
      pattern_.entries.push_back({pattern_.steps, 1, 1, word == "x" ? 1 : kSoftHit});
    } else if (word != ".") {
      AddChord(word, line);
    }
    // A chord, hit, hold or rest takes exactly one step.
    ++pattern_.steps;
  }

  void AddChord(const std::string& word, const Source& line) {
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
      const auto hertz = NoteHertz(name);
      if (!hertz) line.Expected(fmt::format("a note or the name of a pattern, not \"{}\"", word));
      pattern_.entries.push_back({pattern_.steps, 1, *hertz, 1});
    }
  }

  const std::optional<Source>& named_;
  const int stepsPerBar_;
  Pattern pattern_;
};

}  // namespace

Pattern ReadPattern(const Source& notes, const std::optional<Source>& named, int stepsPerBar) {
  PatternReader reader(named, stepsPerBar);
  reader.Read(notes);
  // Rests alone advance the steps but add no entries, so they are turned down too.
  if (reader.Result().entries.empty()) notes.Expected("at least one note");
  return reader.Result();
}

}  // namespace edgewise::bake
