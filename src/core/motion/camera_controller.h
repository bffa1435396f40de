#pragma once

#include "core/motion/follower.h"
#include "engine/animation/wiggle.h"
#include "engine/render/camera.h"

namespace edgewise {

/// Keeps a rig, which has a camera below it, at an offset from a target. The bounds start out closed: until
/// they are set or switched off, the rig stays at its offset from the origin.
class CameraController final : public Follower {
 public:
  void UpdateFollow() override;
  Vec3 CurrentOffset() const { return offsetControl->LocalPosition(); }
  /// At once when `duration` is not above 0.
  void LerpOffset(Vec3 offset, float duration, float delay);
  /// The authored motion of the rig's own object, if it has one.
  Ref<Wiggle> Animation() const { return Get<Wiggle>(); }

  Ref<SceneObject> target, lookAt;
  /// A child whose local position is the offset.
  Ref<SceneObject> offsetControl;
  /// The spring's smoothing time, in frames.
  float dampTime = 0.2f;
  /// The blend's rate: the share of the gap that a second would close.
  float smooth = 0;
  bool useBoundX = true, useBoundY = true, useBoundZ = true;
  Vec3 minBound{}, maxBound{};
  /// 0 follows on a spring, anything else by a linear blend.
  int smoothType = 0;
  Ref<Camera> camera;

 private:
  void OnStart() override { camera = Object().GetInChildren<Camera>(); }
  Vec3 Bounded(Vec3 point) const;

  Vec3 currentVelocity{};

  EDGEWISE_FIELDS(CameraController, (Follower), target, lookAt, offsetControl, dampTime, smooth, useBoundX,
                  useBoundY, useBoundZ, minBound, maxBound, smoothType)
};

}  // namespace edgewise
