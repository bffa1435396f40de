#pragma once

#include "bake/sound/samples.h"

namespace edgewise::bake {

/// No finished sound goes beyond this, which leaves room for a few to play at once.
constexpr double kPeakCeiling = 0.75;

/// Decibels below full scale of the loudest moment, with frequencies weighted roughly as the ear hears
/// them through a small speaker.
double Loudness(const Samples& samples);

/// Finishes a sound that plays once: no offset, `level` decibels louder than the common loudness, no peak
/// above the ceiling, no inaudible tail, and silence at both ends.
Samples MasterOneShot(Samples samples, double level);

/// Finishes a loop likewise. What rings on past `seconds` is added to the start, so that it has no seam.
Samples MasterLoop(Samples samples, double seconds, double level);

}  // namespace edgewise::bake
