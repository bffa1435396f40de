#pragma once

#include "core/paths/movable_path.h"
#include "core/touch/touch_handler.h"

/// The garden of the Gallery, the scene that shows the framework's widgets at work.
namespace edgewise {

/// Lets the TouchHandler of its object slide it over the ground, and makes it wobble when tapped.
class GroundDrag final : public Component {
 public:
  /// The corners of the area that it stays in.
  Vec3 minBound{}, maxBound{};
  /// Goes with the first drag.
  Ref<SceneObject> hint;

 private:
  void OnCreate() override;
  void OnGrab(const TouchHandler::TouchData& touch);
  void OnDrag(const TouchHandler::TouchData& touch);
  void Wobble();
  /// Where a ray meets the level on which the object lies; nothing for one that points at the sky.
  std::optional<Vec3> OnLevel(const Ray& ray) const;

  Vec3 grip_{};
  Tween wobble_;

  EDGEWISE_FIELDS(GroundDrag, (Component), minBound, maxBound, hint)
};

/// Sends the MovablePathHandler of its object along a path.
class PathPatrol final : public Component {
 public:
  Ref<MovablePathConfig> path;

 private:
  void OnStart() override;

  EDGEWISE_FIELDS(PathPatrol, (Component), path)
};

/// Changes between two objects, each of which has a sky, a sun and a ChangeLightmap.
class DayNightSwitch final : public Component {
 public:
  void SetNight(bool isNight);

  Ref<SceneObject> day, night;

  EDGEWISE_FIELDS(DayNightSwitch, (Component), day, night)
};

}  // namespace edgewise
