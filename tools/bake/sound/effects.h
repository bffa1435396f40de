#pragma once

#include "bake/sound/samples.h"
#include "bake/source.h"

namespace edgewise::bake {

/// Applies the "echo" and then the "reverb" of a recipe or a track, if it has them. Their tails lengthen
/// the sound.
void ApplyEffects(Samples& samples, const Source& owner);

}  // namespace edgewise::bake
