/*
 * Moves the object to the weighted mean of its counting members, then measures the ball around
 * that point.
 */
#include "engine/camera/target_group.h"

#include "engine/camera/camera_rig.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

bool Counts(const TargetGroup::Member& member) {
  return member.target && member.weight > 0;
}

}  // namespace

void TargetGroup::OnEnable() {
  CameraRig::Current().groups.Add(*this);
}

void TargetGroup::OnDisable() {
  CameraRig::Current().groups.Remove(*this);
}

void TargetGroup::Update() {
  Vec3 sum{};
  float weight = 0;
  for (const Member& member : targets) {
    if (!Counts(member)) continue;
    sum += member.target->Position() * member.weight;
    weight += member.weight;
  }
  // Avoids dividing by zero; position and radius both keep their last values.
  if (weight == 0) return;
  const Vec3 middle = sum / weight;
  Object().SetPosition(middle);
  radius_ = 0;
  // A second pass, as distances need the final middle: weights 1 at x=0 and 3 at x=4 put it at 3,
  // so with member radii of 0 the radius is 3.
  for (const Member& member : targets) {
    if (Counts(member))
      radius_ = std::max(radius_, glm::distance(member.target->Position(), middle) + member.radius);
  }
}

EDGEWISE_COMPONENT(TargetGroup)

}  // namespace edgewise
