#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace edgewise {

/// What a virtual camera sees, or a blend of several.
struct CameraShot {
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 60;
  std::optional<Vec3> aim;  ///< The point that it looks at, if any.
  Vec3 shake{};             ///< Degrees about its own axes, on top of the rotation.
};

/// A point of view for the CameraBrain. Of those that run, the one activated last is live.
///
/// It moves and turns its own object, which game code may move as well. Without a target, or once that is
/// destroyed, it stays as it is. It snaps to its targets when activated, except that switching the camera
/// on screen off and on again within a frame disturbs nothing.
class VirtualCamera : public Component {
 public:
  /// Following a TargetGroup, it also backs off along the offset until the group fits.
  Ref<SceneObject> follow;
  Vec3 followOffset{0, 0, -10};  ///< In the world's axes, as is `lookOffset`.
  Vec3 followDamping{};          ///< For each axis, the seconds that it takes to all but catch up.
  Ref<SceneObject> lookAt;
  Vec3 lookOffset{};
  float lookDamping = 0;
  float fieldOfView = 60;  ///< Vertical, in degrees.
  /// Seconds of a blend to this camera, in place of the brain's default; 0 cuts.
  std::optional<float> blendTime;

  bool IsLive() const;
  /// Drops the lag with the next frame, as after its target was put elsewhere.
  void Snap() { shouldSnap_ = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;
  friend class CameraBrain;

  void Track(float seconds);
  Vec3 FollowGoal() const;
  bool IsUndisturbed() const;

  CameraShot shot_;
  Ref<SceneObject> followed_, lookedAt_;  ///< The targets of `shot_`.
  bool shouldSnap_ = true;

  EDGEWISE_FIELDS(VirtualCamera, (Component), follow, followOffset, followDamping, lookAt, lookOffset,
                  lookDamping, fieldOfView, blendTime)
};

/// Shakes the view of the virtual camera on its object, in real time, while the amplitude gain is not 0.
class CameraNoise : public Component {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 1;
  /// Degrees about the camera's axes, and swings a second, at gains of 1.
  Vec3 amplitude{0.4f, 0.4f, 0.25f};
  float frequency = 11;

 private:
  friend class VirtualCamera;
  Vec3 Advance(float seconds);

  double phase_ = 0;

  EDGEWISE_FIELDS(CameraNoise, (Component), amplitudeGain, frequencyGain, amplitude, frequency)
};

/// Swings the follow offset of the virtual camera on its object around the target's upright axis.
class OrbitalBody : public Component {
 public:
  float headingBias = 0;  ///< Degrees.

  EDGEWISE_FIELDS(OrbitalBody, (Component), headingBias)
};

}  // namespace edgewise
