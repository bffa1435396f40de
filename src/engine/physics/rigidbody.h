#pragma once

#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/solver.h"
#include "engine/scene/component.h"

namespace edgewise {

/// A world axis along or about which a body cannot move.
enum class Freeze { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ };
EDGEWISE_ENUM(Freeze, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ)

/// Lets physics move an object, smoothly between the steps. Moving the object from code moves the body
/// and keeps its velocity; switching it off stops it. Its fields may change at any time.
///
/// A body below another moves on its own and passes through the outermost one. It sets out with the
/// velocity of the body above it, as the pieces of something that breaks in flight should.
class Rigidbody : public Component, public ContactSignals {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// Hangs a ragdoll's limb, at its object's origin, from another body. The limits are degrees away from
  /// the pose in which the limb stopped being kinematic; it twists about its own y.
  struct Joint {
    Ref<Rigidbody> to;
    float swing = 45;
    float twist = 20;

    EDGEWISE_FIELDS(Joint, (), to, swing, twist)
  };

  float mass = 1;
  /// Moved by code alone; it pushes other bodies and sets off triggers.
  bool isKinematic = false;
  bool useGravity = true;
  float gravityScale = 1;
  /// The share of the speed that is lost in a second, roughly.
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  std::vector<Freeze> constraints;
  std::optional<Joint> joint;

  /// In the world's axes; the angular velocity is in radians a second.
  Vec3 velocity{};
  Vec3 angularVelocity{};

  /// A force or a torque acts throughout the next step.
  void AddForce(Vec3 force) { state_.force += force; }
  void AddTorque(Vec3 torque) { AddTorqueImpulse(torque * Time::kPhysicsStep); }
  void AddImpulse(Vec3 impulse) { velocity += impulse / Mass(); }
  void AddTorqueImpulse(Vec3 impulse) { state_.torqueImpulse += impulse; }
  /// Takes away all its motion, and the pushes that have not acted yet.
  void Stop();

  /// The running body on or nearest above an object.
  static Ref<Rigidbody> Of(const SceneObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(Keep) override;

 private:
  friend class PhysicsWorld;

  float Mass() const;
  Ref<Rigidbody> Carrier() const;
  Placement ObjectPlace() const { return {Object().Position(), Object().Rotation()}; }
  void TakeMovesOfObject();
  void BeforeStep();
  void AfterStep();
  /// Puts the object that far from the step before last to the last.
  void Show(float fraction);

  SolverBody state_;
  Placement previous_, shown_;
  bool isFree_ = false;  ///< It was not kinematic in the last step.
  int depth_ = 0;

  EDGEWISE_FIELDS(Rigidbody, (Component), mass, isKinematic, useGravity, gravityScale, drag, angularDrag,
                  maxAngularVelocity, constraints, joint, velocity, angularVelocity)
};

}  // namespace edgewise
