/*
 * Picks a random start and heading for a particle. PickUnturned works around the origin with y as
 * the axis; Pick then turns both by the rotation, but shifts only the start by the offset.
 */
#include "engine/particles/emitter_shape.h"

namespace edgewise {
namespace {

Ray PickUnturned(const EmitterShape& shape, RandomSource& random) {
  using enum EmitterShape::Kind;
  const float bearing = random.Float(0, 2 * kPi);
  const Vec3 outwards{std::cos(bearing), 0, std::sin(bearing)};
  const float spread = random.Float();
  // The roots spread particles evenly over a disc or through a ball, instead of crowding the centre.
  const float inDisc = Lerp(shape.hollow, 1.f, std::sqrt(spread));

  switch (shape.kind) {
    case Point: return {{}, random.OnUnitSphere()};
    case Sphere:
    case Hemisphere: {
      Vec3 direction = random.OnUnitSphere();
      if (shape.kind == Hemisphere) direction.y = std::abs(direction.y);
      return {direction * shape.radius * Lerp(shape.hollow, 1.f, std::cbrt(spread)), direction};
    }
    case Cone: {
      // The tilt grows with the distance from the axis: at an angle of 25, a particle halfway out
      // leans 12.5 degrees and one on the rim the full 25.
      const float tilt = glm::radians(shape.angle) * inDisc;
      return {outwards * shape.radius * inDisc, kUp * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    case Circle: return {outwards * shape.radius * inDisc, outwards};
    case Box: return {(Vec3{spread, random.Float(), random.Float()} - 0.5f) * shape.size, kUp};
    case Line: return {kUp * (spread - 0.5f) * shape.length + outwards * shape.radius, outwards};
  }
  return {};
}

}  // namespace

Ray EmitterShape::Pick(RandomSource& random) const {
  const Ray start = PickUnturned(*this, random);
  return {offset + rotation * start.origin, rotation * start.direction};
}

float EmitterShape::Reach() const {
  // Half the diagonal, as the corners are the farthest starts: a box of 2 by 2 by 2 reaches about
  // 1.73.
  if (kind == Kind::Box) return glm::length(size) / 2;
  return radius + (kind == Kind::Line ? length / 2 : 0);
}

}  // namespace edgewise
