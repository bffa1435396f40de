#pragma once

#include <string>

#include "bake/job.h"

namespace edgewise::bake {

/// Draws an SVG, sized in interface units, as a PNG that is sharp on a 1080x1920 screen.
std::string BakeSvg(Job& job);

}  // namespace edgewise::bake
