#pragma once

#include <string>

#include "bake/job.h"

namespace edgewise::bake {

/// Synthesises a recipe (docs/sounds.md) as a WAV file. The same recipe always gives the same bytes.
std::string BakeSound(Job& job);

}  // namespace edgewise::bake
