#pragma once

#include <optional>
#include <vector>

#include "bake/source.h"

namespace edgewise::bake {

/// Notes on a grid of equal steps.
struct Pattern {
  struct Entry {
    int step;
    int steps;
    double hertz;
    double gain;
  };
  std::vector<Entry> entries;
  int steps = 0;
};

/// Reads a text, or a list of texts, of words such as `C4 - E4+G4 . x o | verse`: see docs/sounds.md.
/// `named` holds the patterns that it may call for. Bar lines must fall on multiples of `stepsPerBar`.
Pattern ReadPattern(const Source& notes, const std::optional<Source>& named, int stepsPerBar);

}  // namespace edgewise::bake
