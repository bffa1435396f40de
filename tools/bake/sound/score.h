#pragma once

#include "bake/job.h"
#include "bake/sound/samples.h"

namespace edgewise::bake {

/// The seconds that a score's "bars" last, if it has any.
std::optional<double> LoopSeconds(const Source& score);

/// Plays a score's tracks on their instruments. The last notes ring on past the last bar.
Samples RenderScore(const Source& score, Job& job, Noise& noise);

}  // namespace edgewise::bake
