#pragma once

#include "core/paths/movable_path.h"
#include "engine/physics/rigidbody.h"

namespace edgewise {

/// Walks its object along a path at a steady speed; through its Rigidbody, if it has one.
class MovablePathHandler final : public Component {
 public:
  /// Walks a copy of the path from its start. A looping walk calls `onEndPath` at every pass through the end.
  /// Either callback may stop the walk or start another. Throws for an empty path.
  void MoveWithPath(const MovablePath& path, Action onEndPath = {}, Action onEndNode = {});
  void Stop();
  /// A tween at the walking speed, apart from any path.
  void MoveTo(Vec3 position, Action callback = {});
  /// Switches the step of each frame off.
  void SetManualUpdate(bool isManual) { SetEnabled(!isManual); }

  /// Units a second.
  float speed = 6;
  /// Rolls towards each point through a RollingController, which is added when missing.
  bool rollable = false;
  /// Otherwise, turns towards it through a RotateController.
  bool rotable = false;
  bool loop = false;
  /// Jumps to the first point instead of walking there.
  bool startAtFirstPoint = true;
  Action OnEndPath, OnEndNode;
  /// How far above each point it looks.
  float OffsetY = 0;
  /// A walk was started, and Stop has not been called since.
  bool Moving = false;
  MovablePath Path;
  /// Empty while it is idle.
  Ref<Point> target;

 private:
  void OnUpdate() override;
  /// True when the target is reached.
  bool StepTowardsTarget();
  void UpdateNextTarget();
  void FaceTarget();
  void Halt();
  /// False when the callback has stopped or replaced the walk.
  bool Report(Action callback);

  Ref<Rigidbody> rigidbody;
  int walkNumber_ = 0;

  EDGEWISE_FIELDS(MovablePathHandler, (Component), speed, rollable, rotable, loop, startAtFirstPoint)
};

}  // namespace edgewise
