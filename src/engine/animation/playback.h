#pragma once

#include <span>

#include "engine/animation/animator_controller.h"

namespace edgewise {

/// One playing of a state. Times count passes: 0.5 is the middle of the first, 1.5 that of a loop's second.
struct Playback {
  const AnimatorController::State* state = nullptr;
  double time = 0;
  float blendValue = 0;
  /// How far it has faded in over the playbacks before it, and how much that grows in a second.
  float fade = 1, fadeRate = 0;
  /// The travel that root motion has moved from the pose to the object.
  Vec3 travelTaken{};
  bool hasBegun = false;

  /// The seconds of one pass.
  float Length() const;
  /// In a blend, the one that shows most.
  const AnimationClip& LeadingClip() const;
  /// `fade`, eased.
  float Weight() const { return fade * fade * (3 - 2 * fade); }

  /// Blends its pose over `pose` by its weight.
  void AddTo(std::span<Vec4> pose, std::span<const Vec4> rest, const AnimatorController& controller) const;

  /// How far the root has gone along the ground since an earlier time; the pose no longer shows that.
  Vec3 TakeTravelSince(double before, int rootSlot);
};

}  // namespace edgewise
