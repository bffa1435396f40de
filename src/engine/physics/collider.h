#pragma once

#include <optional>

#include "engine/base/bounds.h"
#include "engine/physics/contact.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace edgewise {

class Rigidbody;

/// A volume that touches others. It belongs to the nearest Rigidbody on or above its object, and is
/// scenery when there is none. It follows its object's place and scale, and its fields may change at any
/// time.
class Collider : public Component, public ContactSignals {
 public:
  Vec3 center{};
  /// A trigger only reports what passes through it.
  bool isTrigger = false;
  /// Trigger touches count along the whole way that it moved since the last frame, also in the frame that
  /// enables it. Switch this off for what jumps from place to place while its object stays active.
  bool isSwept = true;
  /// Two colliders meet only when each lists the other's layer.
  LayerMask touches;
  float friction = 0.6f;
  float bounciness = 0;

  Ref<Rigidbody> Body() const;
  /// In the world, as its object stands now.
  ConvexShape Shape() const;
  Bounds WorldBounds() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  /// In its object's axes and around the origin.
  virtual ConvexShape Scaled(Vec3 scale) const = 0;

  /// What the last look for trigger touches saw.
  struct Seen {
    ConvexShape shape;
    Vec3 travel{};
    Bounds swept;
    bool isRunning = false, wasRunning = false;
  };

  int id_ = 0;  ///< New with each enabling.
  Ref<Rigidbody> body_;
  std::optional<Seen> seen_;

  EDGEWISE_FIELDS(Collider, (Component), center, isTrigger, isSwept, touches, friction, bounciness)
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  ConvexShape Scaled(Vec3 scale) const override;

  EDGEWISE_FIELDS(BoxCollider, (Collider), size)
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  ConvexShape Scaled(Vec3 scale) const override;

  EDGEWISE_FIELDS(SphereCollider, (Collider), radius)
};

class CapsuleCollider : public Collider {
 public:
  enum class Direction { X, Y, Z };
  EDGEWISE_NESTED_ENUM(Direction, X, Y, Z)

  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Direction direction = Direction::Y;

 private:
  ConvexShape Scaled(Vec3 scale) const override;

  EDGEWISE_FIELDS(CapsuleCollider, (Collider), radius, height, direction)
};

Bounds BoundsOf(const ConvexShape& shape);

}  // namespace edgewise
