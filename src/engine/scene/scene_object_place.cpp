/*
 * Works out where objects are in the world from places stored relative to their parents. Setters
 * store a local value and mark the subtree stale, and WorldMatrix rebuilds on demand. The world
 * setters convert through the parent, so they need one.
 */
#include "engine/scene/scene_object.h"

namespace edgewise {

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = position;
  InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = glm::normalize(rotation);
  InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateWorld();
}

// Below a stale object everything is stale already.
void SceneObject::InvalidateWorld() {
  if (isWorldStale_) return;
  isWorldStale_ = true;
  for (SceneObject* child : children_) child->InvalidateWorld();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!isWorldStale_) return world_;
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  world_ = Mat4(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                Vec4(position_, 1));
  // This brings the ancestors up to date first, so an up-to-date object never has a stale one
  // above it. InvalidateWorld depends on that when it stops early.
  if (parent_) world_ = parent_->WorldMatrix() * world_;
  isWorldStale_ = false;
  return world_;
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 SceneObject::WorldScale() const {
  return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_->ToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, which is why SetLocalRotation normalizes.
  SetLocalRotation(glm::conjugate(parent_->Rotation()) * rotation);
}

// Step by step rather than through an inverse matrix, which an object scaled to nothing does not have.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  if (!parent_) return worldPoint;
  // Undoes move, turn and scale in that order: with the parent at 10 and scaled by 2, world 16
  // becomes 6, then 3.
  Vec3 point = glm::conjugate(rotation_) * (parent_->ToLocal(worldPoint) - position_);
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
  return point;
}

}  // namespace edgewise
