#pragma once

#include "bake/sound/layer.h"

namespace edgewise::bake {

/// The layer's bare wave, before filters and envelope. `hertz` gives the pitch of each sample.
Samples RenderWave(const Layer& layer, const Samples& hertz, Noise& noise);

}  // namespace edgewise::bake
