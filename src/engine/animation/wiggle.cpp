/*
 * Each late update turns smooth noise into a drift and writes the resting place plus that drift to
 * the object. What was written is remembered, so that the next pass can tell outside moves from
 * its own.
 */
#include "engine/animation/wiggle.h"

#include "engine/base/motion.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr float kSecondsToFullSwing = 0.3f;

}  // namespace

void Wiggle::OnEnable() {
  rest_ = written_ = Read();
  time_ = 0;
}

void Wiggle::OnDisable() {
  // Without drift the offsets are zero and the scale factor is 1, which puts the object back at
  // its rest.
  Apply({});
}

void Wiggle::OnLateUpdate() {
  time_ += Time::Delta();
  // The swing grows from nothing, so enabling causes no jump: after 0.15 of the 0.3 seconds the
  // drift is at half its size.
  Apply(SmoothNoise(time_ * frequency) * Clamp01(static_cast<float>(time_) / kSecondsToFullSwing));
}

Wiggle::Place Wiggle::Read() const {
  return {Object().LocalPosition(), Object().LocalRotation(), Object().LocalScale()};
}

// What differs from what was written last has been set by someone else, and is the new rest.
void Wiggle::Apply(Vec3 drift) {
  const Place now = Read();
  if (now.position != written_.position) rest_.position = now.position;
  if (now.rotation != written_.rotation) rest_.rotation = now.rotation;
  if (now.scale != written_.scale) rest_.scale = now.scale;
  Object().SetLocalPosition(rest_.position + position * drift);
  Object().SetLocalRotation(rest_.rotation * FromEuler(rotation * Vec3(drift.y, drift.z, drift.x)));
  Object().SetLocalScale(rest_.scale * (1 + scale * drift.z));
  written_ = Read();
}

EDGEWISE_COMPONENT(Wiggle)

}  // namespace edgewise
