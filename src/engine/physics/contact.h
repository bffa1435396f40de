#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace edgewise {

class Collider;

/// Where a solid collider meets another.
struct Contact {
  Collider& other;
  Vec3 point{};
  Vec3 normal{};  ///< Points away from `other`.
};

/// What a collider reports of its own touches, and a body of those of all its colliders. Both sides of a
/// touch hear of it, after the physics step and in the same order in every run. A handler may hide, move
/// or destroy anything. A touch ends without an exit when either collider is switched off.
///
///     Get<Rigidbody>()->onTriggerEnter.Add(this, &Fruit::OnTriggerEnter);  // (Collider& other)
struct ContactSignals {
  /// One of the two is a trigger, and at least one belongs to a body.
  Signal<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
  /// Both are solid, and at least one belongs to a body that is not kinematic.
  Signal<const Contact&> onContactEnter, onContactStay, onContactExit;
};

}  // namespace edgewise
