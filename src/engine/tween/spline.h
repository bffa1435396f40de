#pragma once

#include <vector>

#include "engine/base/math.h"

namespace edgewise {

/// A Catmull-Rom curve through points, walked at an even speed.
class Spline {
 public:
  /// Needs at least one point. `resolution` is how many straight pieces measure each span.
  explicit Spline(std::vector<Vec3> points, int resolution = 10);

  float Length() const { return lengths_.back(); }
  /// The point after `fraction` of the length; exactly the first and the last point at 0 and 1.
  Vec3 At(float fraction) const;

 private:
  /// `place` counts spans: 1.5 lies between the second and the third point.
  Vec3 AtPlace(float place) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_{0};
  int resolution_;
};

}  // namespace edgewise
