#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/spline.h"

namespace edgewise {

class ContentNode;

/// A smooth path through points in its object's space.
class Track : public Component {
 public:
  /// Needs at least one point.
  void SetPoints(std::vector<Vec3> localPoints);
  /// The world point after that fraction of its length.
  Vec3 PointAt(float position) const;

  void Check(const ContentNode& node) const;

 private:
  std::vector<Vec3> points{Vec3(0), kRight};
  mutable std::optional<Spline> spline_;

  EDGEWISE_FIELDS(Track, (Component), points)
};

/// Rides its object along a track, without turning it. It moves after the updates, so that what code reads
/// in `position` is what the player last saw.
class TrackCart : public Component {
 public:
  Ref<Track> track;
  float position = 0;  ///< From 0 at the start to 1 at the end; it stops at either.
  float speed = 0;     ///< Of `position`, per second of game time.

 private:
  void OnLateUpdate() override;

  EDGEWISE_FIELDS(TrackCart, (Component), track, position, speed)
};

}  // namespace edgewise
