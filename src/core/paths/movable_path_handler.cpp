/*
 * Walks an object from waypoint to waypoint and reports arrivals and the end of the path. Starting
 * a walk picks the first target; each frame then takes one step towards it, and an arrival picks
 * the next. With a Rigidbody the step sets a velocity for physics to carry out; without one it
 * moves the object directly. Starting and stopping both change the walk number, by which the code
 * after a callback learns whether its walk still goes on.
 */
#include "core/paths/movable_path_handler.h"

#include "core/helpers/geometry_ext.h"
#include "core/motion/turners.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MovablePathHandler, Stop, SetManualUpdate)

void MovablePathHandler::MoveWithPath(const MovablePath& path, Action onEndPath, Action onEndNode) {
  if (path.Empty()) throw std::invalid_argument(Object().Path() + " cannot walk an empty path");
  rigidbody = Get<Rigidbody>();
  OnEndPath = std::move(onEndPath);
  OnEndNode = std::move(onEndNode);
  Moving = true;
  SetEnabled(true);
  ++walkNumber_;

  // A copy has its own cursor, so several objects can walk one path.
  Path = path.Clone();
  Path.Loop = loop;
  Path.Reset();
  target = {};
  if (startAtFirstPoint) Object().SetPosition(Path.NextPoint().GetPosition());
  UpdateNextTarget();
}

void MovablePathHandler::Stop() {
  Halt();
  Moving = false;
  ++walkNumber_;
  if (const auto roller = Get<RollingController>()) roller->SetEnabled(false);
}

void MovablePathHandler::Halt() {
  target = {};
  if (rigidbody) rigidbody->velocity = Vec3(0);
}

void MovablePathHandler::MoveTo(Vec3 position, Action callback) {
  edgewise::MoveTo(Object(), position, speed).SpeedBased().OnComplete(this, std::move(callback));
}

// While the game clock stands still, a step of no length must not count as arriving.
void MovablePathHandler::OnUpdate() {
  if (target && Time::Delta() > 0 && StepTowardsTarget() && Report(OnEndNode)) UpdateNextTarget();
}

bool MovablePathHandler::StepTowardsTarget() {
  constexpr float kBodySlackSquared = 0.01f;
  const Vec3 way = target->Object().Position() - Object().Position();
  const Vec3 velocity = Normalized(way) * speed, step = velocity * Time::Delta();
  const float waySquared = glm::dot(way, way), stepSquared = glm::dot(step, step);
  if (rigidbody) {
    rigidbody->velocity = velocity;
    // Physics moves the body, so it may not land right on the point: within about 0.1 units counts
    // even for a tiny step, as 0.1 squared is 0.01.
    return waySquared <= stepSquared + kBodySlackSquared;
  }
  Object().Translate(step);
  return waySquared <= stepSquared || stepSquared == 0;
}

void MovablePathHandler::UpdateNextTarget() {
  if (Path.EndPath()) {
    if (!Report(OnEndPath)) return;
    // There is no target yet when a path of one point ends as it starts.
    if (target) Object().SetPosition(target->GetPosition());
    if (!Path.Loop) return Halt();
  }
  target = Path.NextPoint();
  FaceTarget();
}

void MovablePathHandler::FaceTarget() {
  // A roller turns about its z axis, which therefore lies across its way.
  constexpr float kAxleAngle = 90;
  const float heading = Vector3Ext::HeadingOf(target->GetPosition() + kUp * OffsetY - Object().Position());
  if (rollable) {
    RollingController& roller = Object().GetOrAdd<RollingController>();
    roller.SetEnabled(true);
    roller.Inversing = Path.Inversing;
    roller.SetSpeed(speed);
    roller.desiredRot = heading + kAxleAngle;
  } else if (rotable) {
    Object().GetOrAdd<RotateController>().desiredRot = heading;
  }
}

// The callback comes by value, as a new walk started within it replaces the member that it was
// copied from.
bool MovablePathHandler::Report(Action callback) {
  const int walk = walkNumber_;
  if (callback) callback();
  return walk == walkNumber_;
}

}  // namespace edgewise
