/*
 * Gives colliders their world-space shapes and keeps them listed with the physics world from
 * creation to destruction. `Shape` takes the size from the subclass's `Scaled` and adds the
 * object's place; `WorldBounds` boxes the result. Each enabling draws a fresh id, by which touches
 * tell one spell of running from the next.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/register.h"

namespace edgewise {

Ref<Rigidbody> Collider::Body() const {
  return Rigidbody::Of(Object());
}

ConvexShape Collider::Shape() const {
  ConvexShape shape = Scaled(glm::abs(Object().WorldScale()));
  shape.place = {Object().ToWorld(center), Object().Rotation() * shape.place.rotation};
  return shape;
}

Bounds Collider::WorldBounds() const {
  return BoundsOf(Shape());
}

void Collider::OnCreate() {
  PhysicsWorld::Current().Add(*this);
}

void Collider::OnEnable() {
  id_ = PhysicsWorld::Current().NextId();
}

void Collider::OnDisable() {
  if (!Object().IsActive()) seen_.reset();
  // A switch off and on between two looks then still counts as a fresh start in `TestTrigger`.
  if (seen_) seen_->isRunning = false;
}

void Collider::OnDestroy() {
  PhysicsWorld::Current().Remove(*this);
}

ConvexShape BoxCollider::Scaled(Vec3 scale) const {
  return {ConvexShape::Kind::Box, glm::abs(size) * scale / 2.f};
}

ConvexShape SphereCollider::Scaled(Vec3 scale) const {
  return {ConvexShape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

ConvexShape CapsuleCollider::Scaled(Vec3 scale) const {
  const int axis = static_cast<int>(direction);
  const float girth = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // With radius 0.5, height 2 along Y and scale (1, 3, 2), girth is 1 and the half height 3. Too
  // small a height leaves a ball.
  ConvexShape shape{ConvexShape::Kind::Capsule, {girth, std::max(girth, height * scale[axis] / 2), girth}};
  if (direction != Direction::Y)
    shape.place.rotation = AngleAxis(90, direction == Direction::X ? kForward : kRight);
  return shape;
}

Bounds BoundsOf(const ConvexShape& shape) {
  const float radius = shape.kind == ConvexShape::Kind::Box ? 0 : shape.halfSize.x;
  const glm::mat3 axes = glm::mat3_cast(shape.place.rotation);
  // A rounded shape is a core plus a radius that no turn changes: a capsule of half size (0.5, 1,
  // 0.5) lying along x reaches (1, 0.5, 0.5).
  Vec3 reach(radius);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * (shape.halfSize[axis] - radius);
  return {shape.place.position - reach, shape.place.position + reach};
}

EDGEWISE_COMPONENT(BoxCollider)
EDGEWISE_COMPONENT(SphereCollider)
EDGEWISE_COMPONENT(CapsuleCollider)

}  // namespace edgewise
