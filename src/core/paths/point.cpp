/*
 * Places a waypoint, with any noise drawn anew on each call.
 */
#include "core/paths/point.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(Point)
EDGEWISE_COMPONENT(PointCreator)

Vec3 Point::GetPosition() const {
  const auto noise = [this](bool strays) {
    // With noiseRadius at 2, an axis that strays shifts by -2 to 2.
    return useNoise && strays ? Random().Float(-noiseRadius, noiseRadius) : 0;
  };
  return Object().Position() + Vec3{noise(noiseX), noise(noiseY), noise(noiseZ)};
}

}  // namespace edgewise
