/*
 * Walks a curve at even speed by measuring it once. The constructor cuts the curve into short
 * pieces and stores the running length after each; At looks a distance up in that table and turns
 * it back into a place on the curve.
 */
#include "engine/tween/spline.h"

#include <stdexcept>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace edgewise {

Spline::Spline(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(resolution) {
  if (points_.empty()) throw std::invalid_argument("a path needs at least one point");
  // A repeated point would make the curve loop back on itself.
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  Vec3 previous = points_.front();
  for (int piece = 1; piece <= (std::ssize(points_) - 1) * resolution_; ++piece) {
    const Vec3 next = AtPlace(static_cast<float>(piece) / resolution_);
    lengths_.push_back(lengths_.back() + glm::distance(previous, next));
    previous = next;
  }
}

Vec3 Spline::At(float fraction) const {
  if (fraction >= 1) return points_.back();
  const float distance = fraction * Length();
  // Written so that a fraction that is not a number ends here too, as does a single point, whose
  // length is 0.
  if (!(distance > 0)) return points_.front();
  // With lengths 0, 2, 5 and distance 3, the search stops at 5 and the piece is 1 + 1/3. The
  // distance is above 0, so there is an entry before it.
  const auto end = std::ranges::lower_bound(lengths_, distance);
  const float piece = static_cast<float>(end - lengths_.begin() - 1) + InverseLerp(end[-1], end[0], distance);
  return AtPlace(piece / resolution_);
}

Vec3 Spline::AtPlace(float place) const {
  const int span = static_cast<int>(place);
  const auto point = [&](int offset) {
    // Beyond either end the end point is repeated, so the first and last spans have their four
    // points.
    return points_[std::clamp<int>(span + offset, 0, points_.size() - 1)];
  };
  return glm::catmullRom(point(-1), point(0), point(1), point(2), place - span);
}

}  // namespace edgewise
