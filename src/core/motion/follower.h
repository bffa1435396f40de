#pragma once

#include "engine/scene/component.h"

namespace edgewise {

enum class UpdateType { Update, LateUpdate, PhysicsStep };
EDGEWISE_ENUM(UpdateType, Update, LateUpdate, PhysicsStep)

/// Base of what moves its object after something, in the step of the frame that content chooses.
class Follower : public Component {
 public:
  virtual void UpdateFollow() = 0;

  UpdateType updateType = UpdateType::Update;

 private:
  void OnUpdate() final { FollowIn(UpdateType::Update); }
  void OnLateUpdate() final { FollowIn(UpdateType::LateUpdate); }
  void OnPhysicsStep() final { FollowIn(UpdateType::PhysicsStep); }
  void FollowIn(UpdateType step) {
    if (step == updateType) UpdateFollow();
  }

  EDGEWISE_FIELDS(Follower, (Component), updateType)
};

/// Where a critically damped spring takes `from` in `seconds`. It gets most of the way in `smoothTime`.
inline Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime), decay = std::exp(-stiffness * seconds);
  const Vec3 gap = from - to, drift = (velocity + gap * stiffness) * seconds;
  velocity = (velocity - drift * stiffness) * decay;
  return to + (gap + drift) * decay;
}

}  // namespace edgewise
