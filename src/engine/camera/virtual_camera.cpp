/*
 * Eases a camera's object towards its follow target, turns it to its look target and keeps the
 * outcome as a shot. Track does this step and takes its goal from FollowGoal. IsUndisturbed later
 * compares what Track stored with the present state, so that OnEnable knows whether to snap.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/base/motion.h"
#include "engine/base/time.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/target_group.h"
#include "engine/scene/register.h"

namespace edgewise {

bool VirtualCamera::IsLive() const {
  return CameraRig::Current().Live() == this;
}

void VirtualCamera::OnEnable() {
  CameraRig::Current().cameras.push_back(this);
  if (!IsUndisturbed()) Snap();
}

void VirtualCamera::OnDisable() {
  std::erase(CameraRig::Current().cameras, this);
}

bool VirtualCamera::IsUndisturbed() const {
  return CameraRig::Current().WasLive(*this) && follow == followed_ && lookAt == lookedAt_ &&
         Object().Position() == shot_.position;
}

Vec3 VirtualCamera::FollowGoal() const {
  Vec3 offset = followOffset;
  if (const auto orbit = Get<OrbitalBody>(); orbit && orbit->IsRunning())
    offset = AngleAxis(orbit->headingBias, kUp) * offset;
  if (const auto group = follow->Get<TargetGroup>()) {
    // The distance at which a sphere of that radius touches the edges of the view: radius 8 at 60
    // degrees needs 8 / sin(30°) = 16, so an offset of length 10 grows to 16, while radius 2 needs
    // 4 and leaves it at 10.
    const float fitting = group->Radius() / std::sin(glm::radians(fieldOfView) / 2);
    offset = Normalized(offset) * std::max(glm::length(offset), fitting);
  }
  return follow->Position() + offset;
}

void VirtualCamera::Track(float seconds) {
  const bool snaps = std::exchange(shouldSnap_, false);
  const auto share = [&](float damping) { return snaps ? 1 : CatchUp(damping, seconds); };
  if (follow) {
    const Vec3 shares{share(followDamping.x), share(followDamping.y), share(followDamping.z)};
    // Comes before the turn below, which has to aim from the new position.
    Object().Translate((FollowGoal() - Object().Position()) * shares);
  }
  if (lookAt) {
    const Vec3 goal = lookAt->Position() + lookOffset;
    // Without an earlier aim it starts at the goal, so the view does not swing in from a stale
    // point.
    shot_.aim = Lerp(shot_.aim.value_or(goal), goal, share(lookDamping));
    // A point at the camera's own position gives no direction to look in.
    if (*shot_.aim != Object().Position()) Object().LookAt(*shot_.aim);
  } else {
    shot_.aim.reset();
  }
  const Ref<CameraNoise> noise = Get<CameraNoise>();
  shot_ = {Object().Position(), Object().Rotation(), fieldOfView, shot_.aim,
           noise && noise->IsRunning() ? noise->Advance(Time::RealDelta()) : Vec3(0)};
  followed_ = follow;
  lookedAt_ = lookAt;
}

Vec3 CameraNoise::Advance(float seconds) {
  if (amplitudeGain == 0) return {};
  phase_ += seconds * frequency * frequencyGain;
  return SmoothNoise(phase_) * amplitude * amplitudeGain;
}

EDGEWISE_COMPONENT(VirtualCamera)
EDGEWISE_COMPONENT(CameraNoise)
EDGEWISE_COMPONENT(OrbitalBody)

}  // namespace edgewise
