#pragma once

#include "core/motion/follower.h"

namespace edgewise {

/// A uniform Catmull-Rom curve through its object's children.
class CatmullRomSpline final : public Component {
 public:
  /// The steps in which a segment is walked.
  int MaxStep() const { return std::max(static_cast<int>(1 / resolution), 1); }
  /// After the last point 0, or -1 when the curve does not loop.
  int GetNextIdx(int idx) const;
  /// At `t` from 0 to 1 between the points `idx` and `idx + 1`; indices wrap round. Throws without points.
  Vec3 GetPosition(int idx, float t) const;
  void Check(const ContentNode& node) const;

  bool isLooping = false;
  /// The share of a segment that one step covers.
  float resolution = 0.2f;

 private:
  Vec3 ControlPoint(int idx) const;

  EDGEWISE_FIELDS(CatmullRomSpline, (Component), isLooping, resolution)
};

/// Draws its object after a target that takes one step along a spline in each update.
class CatmullRomSplineController final : public Follower {
 public:
  void UpdateFollow() override;

  /// The most units that it covers in a second.
  float speed = 6;
  float smoothTime = 0.2f;
  Ref<CatmullRomSpline> catmullRomSpline;

 private:
  void OnStart() override { maxStep = catmullRomSpline->MaxStep(); }
  void Advance();

  int maxStep = 1, idx = 0, step = 0;
  Vec3 target{}, vel{};

  EDGEWISE_FIELDS(CatmullRomSplineController, (Follower), speed, smoothTime, catmullRomSpline)
};

}  // namespace edgewise
