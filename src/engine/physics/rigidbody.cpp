/*
 * Carries state between a scene object and its solver body. Before a step, `BeforeStep` copies the
 * fields and any moves made by code into `state_`; afterwards `AfterStep` takes the velocities
 * back, and `Show` places the object between the last two steps. `shown_` remembers what was last
 * displayed, so a difference from it means that code moved the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

// Keeps the division in `AddImpulse` finite, and a free body from reaching Bullet with mass 0,
// which would make it immovable.
constexpr float kLeastMass = 1e-3f;

}  // namespace

void Rigidbody::Stop() {
  velocity = angularVelocity = state_.force = state_.torqueImpulse = Vec3(0);
}

Ref<Rigidbody> Rigidbody::Of(const SceneObject& object) {
  const Ref<Rigidbody> body = object.GetInParents<Rigidbody>();
  // A body that is not running is passed over, and the search goes on from its parent.
  return !body || body->IsRunning() ? body : body->Carrier();
}

void Rigidbody::OnEnable() {
  state_.id = PhysicsWorld::Current().NextId();
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
  Stop();
  isFree_ = false;
  PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::OnParentChanged(Keep) {
  if (!IsRunning()) return;
  // Adding it again works out its depth anew and puts it in the right place in the list.
  PhysicsWorld::Current().Remove(*this);
  PhysicsWorld::Current().Add(*this);
}

float Rigidbody::Mass() const {
  return std::max(mass, kLeastMass);
}

Ref<Rigidbody> Rigidbody::Carrier() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent ? Of(*parent) : nullptr;
}

// Axis by axis, so that a body which code slides sideways goes on falling at its full speed.
void Rigidbody::TakeMovesOfObject() {
  const Placement now = ObjectPlace();
  for (int axis = 0; axis < 3; ++axis) {
    // If code moves only x, then y keeps the solver's own value rather than the interpolated one
    // on display. Setting `previous_` as well makes the object jump there instead of gliding.
    if (now.position[axis] != shown_.position[axis])
      state_.place.position[axis] = previous_.position[axis] = now.position[axis];
  }
  if (now.rotation != shown_.rotation) state_.place.rotation = previous_.rotation = now.rotation;
  shown_ = now;
}

void Rigidbody::BeforeStep() {
  const bool wasFree = std::exchange(isFree_, !isKinematic);
  if (isKinematic) Stop();
  if (wasFree && isFree_) {
    TakeMovesOfObject();
  } else {
    // A kinematic body, or one just set free, starts exactly where its object is.
    state_.place = shown_ = ObjectPlace();
  }
  previous_ = state_.place;

  const Ref<Rigidbody> carrier = Carrier();
  if (carrier && isFree_ && !wasFree) velocity += carrier->velocity;
  // The carrier was prepared earlier in this pass, so the outermost id travels down the whole
  // chain.
  state_.outermostId = carrier ? carrier->state_.outermostId : state_.id;
  state_.motion = isKinematic ? SolverBody::Motion::Kinematic : SolverBody::Motion::Free;
  state_.mass = Mass();
  state_.gravity = useGravity ? kGravity * gravityScale : Vec3(0);
  state_.maxAngularVelocity = maxAngularVelocity;
  state_.freeAxes = state_.freeTurns = Vec3(1);
  for (const Freeze frozen : constraints) {
    // The values run from 0 to 5: `RotationY` is 4, so it clears `freeTurns[1]`.
    const int index = static_cast<int>(frozen);
    (index < 3 ? state_.freeAxes : state_.freeTurns)[index % 3] = 0;
  }
  // Dividing, unlike subtracting a share, cannot reverse the velocity under a large positive drag.
  state_.velocity = velocity * state_.freeAxes / (1 + drag * Time::kPhysicsStep);
  state_.angularVelocity = angularVelocity * state_.freeTurns / (1 + angularDrag * Time::kPhysicsStep);
  state_.joint = {};
  // The solver looks the target up by id and needs it in the same step, which holds for a running
  // body.
  if (isFree_ && joint && joint->to && joint->to->IsRunning() && joint->to.Get() != this)
    state_.joint = {joint->to->state_.id, joint->swing, joint->twist};
  state_.parts.clear();
}

void Rigidbody::AfterStep() {
  // Clears the forces that have now acted; a free body then gets its velocities back, while a
  // kinematic one stays at zero.
  Stop();
  if (!isFree_) return;
  velocity = state_.velocity;
  angularVelocity = state_.angularVelocity;
}

void Rigidbody::Show(float fraction) {
  Object().SetPosition(Lerp(previous_.position, state_.place.position, fraction));
  Object().SetRotation(Lerp(previous_.rotation, state_.place.rotation, fraction));
  // Read back rather than assumed, so that rounding in the object's transform is not mistaken for
  // a move by code.
  shown_ = ObjectPlace();
}

EDGEWISE_COMPONENT(Rigidbody)

}  // namespace edgewise
