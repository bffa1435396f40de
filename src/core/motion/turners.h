#pragma once

#include "engine/scene/component.h"

/// Components that turn their own object every frame.
namespace edgewise {

/// Eases towards a heading while it rolls about its z axis, as a ball or a wheel does.
class RollingController final : public Component {
 public:
  static constexpr float kRollPerUnitOfSpeed = 720;

  void SetSpeed(float speed) { RollSpeed = speed * kRollPerUnitOfSpeed; }

  float baseRollSpeed = 0;
  /// Holds back the roll as well as the turn; from 50 on, both follow at once.
  float dampingRot = 10;
  float desiredRot = 0;
  /// Rolls the other way.
  bool Inversing = false;
  /// Degrees a second.
  float RollSpeed = kRollPerUnitOfSpeed;

 private:
  void OnUpdate() override;

  EDGEWISE_FIELDS(RollingController, (Component), baseRollSpeed, dampingRot, desiredRot)
};

/// Eases towards a heading.
class RotateController final : public Component {
 public:
  void RotateTo(Vec3 target);

  /// Higher is quicker.
  float dampingRot = 10;
  float desiredRot = 0;

 private:
  void OnUpdate() override;

  EDGEWISE_FIELDS(RotateController, (Component), dampingRot, desiredRot)
};

/// Turns at a steady rate.
class Spinner final : public Component {
 public:
  /// Degrees a second about x, y and z.
  Vec3 axis{};
  /// The most by which each rate is changed at random, once.
  Vec3 axisPadding{};

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec3 _axis{};
  Vec3 angles_{};
  Quat shown_ = kNoRotation;

  EDGEWISE_FIELDS(Spinner, (Component), axis, axisPadding)
};

}  // namespace edgewise
