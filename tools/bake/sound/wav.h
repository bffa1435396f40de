#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace edgewise::bake {

/// The bytes of a mono 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace edgewise::bake
