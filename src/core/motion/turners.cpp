#include "core/motion/turners.h"

#include "core/helpers/geometry_ext.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// A straight blend, the short way round.
void TurnTowards(SceneObject& object, Vec3 angles, float share) {
  const Quat from = object.Rotation(), to = FromEuler(angles);
  object.SetRotation(glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(share))));
}

}  // namespace

EDGEWISE_COMPONENT(RollingController, SetSpeed)
EDGEWISE_COMPONENT(RotateController)
EDGEWISE_COMPONENT(Spinner)

void RollingController::OnUpdate() {
  const float roll = (Inversing ? -RollSpeed : RollSpeed) * Time::Delta();
  TurnTowards(Object(), {0, desiredRot, Object().Euler().z + roll}, Time::kPhysicsStep * dampingRot);
}

void RotateController::RotateTo(Vec3 target) {
  desiredRot = Vector3Ext::HeadingOf(target - Object().Position());
}

void RotateController::OnUpdate() {
  const Vec3 angles = Object().Euler();
  TurnTowards(Object(), {angles.x, desiredRot, angles.z}, Time::Delta() * dampingRot);
}

void Spinner::OnCreate() {
  for (int i = 0; i < Vec3::length(); ++i)
    _axis[i] = axis[i] + CosmeticRandom().Float(-1, 1) * axisPadding[i];
}

// Angles read back from a rotation fold over at a quarter turn about x, where the spin would stall. So it
// keeps its own, unless something else has turned the object.
void Spinner::OnUpdate() {
  if (Object().LocalRotation() != shown_) angles_ = Object().LocalEuler();
  angles_ = glm::mod(angles_ + _axis * Time::Delta(), 360.f);
  Object().SetLocalEuler(angles_);
  shown_ = Object().LocalRotation();
}

}  // namespace edgewise
