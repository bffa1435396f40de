#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Lets its object drift gently around the place that it otherwise has, in game time. Code may go on moving
/// the object. Switched off, it takes its drift away.
class Wiggle : public Component {
 public:
  /// The largest changes of the local position, the angles and the scale.
  Vec3 position{};
  Vec3 rotation{};
  float scale = 0;
  float frequency = 1;  ///< Swings a second, roughly.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Place {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  void OnLateUpdate() override;
  Place Read() const;
  void Apply(Vec3 drift);

  Place rest_, written_;
  double time_ = 0;

  EDGEWISE_FIELDS(Wiggle, (Component), position, rotation, scale, frequency)
};

}  // namespace edgewise
