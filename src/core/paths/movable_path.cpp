/*
 * Runs a cursor over a list of waypoints, and builds such a path from the children of a scene
 * object. An index of -1 means that the walk has not begun, so the next call gives the first point
 * of the current direction. The config gathers its points and its path on first use and keeps both
 * until it is enabled again.
 */
#include "core/paths/movable_path.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MovablePathConfig)

Point& MovablePath::NextPoint() {
  if (Empty()) throw std::logic_error("an empty path has no next point");
  if (EndPath() && Loop) {
    // Of 3 points, a back-and-forth path gives 0, 1, 2, 1, 0, 1: an end is not given twice.
    if (Inverse)
      Inversing = !Inversing;
    else
      Reset();
  }
  index = index < 0 ? StartIndex() : std::clamp(index + (Inversing ? -1 : 1), 0, LastIndex());
  return *points[index];
}

void MovablePath::SetStartPoint(Ref<Point> point) {
  const auto found = std::ranges::find(points, point);
  index = found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

void MovablePath::SwapIfEnable() {
  constexpr float kSwapChance = 0.5f;
  if (!SwapRandom || !Inverse || Random().Float() >= kSwapChance) return;
  Inversing = !Inversing;
  index = StartIndex();
}

void MovablePath::SetPoints(PointList waypoints) {
  points = std::move(waypoints);
  Reset();
}

MovablePath MovablePath::Clone() const {
  MovablePath copy = *this;
  copy.SwapRandom = copy.Inversing = false;
  return copy;
}

void MovablePathConfig::OnEnable() {
  // A reference got from ToMovablePath before this is no longer valid.
  MovablePath.reset();
  Points.clear();
}

MovablePath& MovablePathConfig::ToMovablePath() {
  if (MovablePath) return *MovablePath;
  if (GetPoints().empty())
    throw std::logic_error("the path " + Object().Path() + " is empty: none of its children is a Point");
  edgewise::MovablePath& path = MovablePath.emplace(GetPoints());
  path.Loop = true;
  path.Inverse = !round;
  path.SwapRandom = swapRandom;
  return path;
}

const std::vector<Ref<Point>>& MovablePathConfig::GetPoints() {
  if (!Points.empty()) return Points;
  for (const SceneObject* child : Object().Children()) {
    if (const Ref<Point> point = child->Get<Point>(); point && child->IsActiveSelf()) Points.push_back(point);
  }
  return Points;
}

float MovablePathConfig::GetLength() {
  const std::vector<Ref<Point>>& points = GetPoints();
  if (points.size() < 2) return 0;
  // A round path of 4 points has 4 ways, one of them from the last point to the first; otherwise
  // it has 3.
  float length = round ? points.back()->Distance(*points.front()) : 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1]->Distance(*points[i]);
  return length;
}

}  // namespace edgewise
