#pragma once

#include <span>

#include "core/paths/point.h"

namespace edgewise {

/// A list of waypoints, and a cursor that runs through it once, round and round, or back and forth.
class MovablePath {
 public:
  using PointList = std::vector<Ref<Point>>;

  MovablePath() = default;
  explicit MovablePath(PointList waypoints) : points(std::move(waypoints)) {}

  bool Empty() const { return points.empty(); }
  /// The cursor is on the last point of the way that it is going.
  bool EndPath() const { return index == (Inversing ? 0 : LastIndex()); }
  /// Advances the cursor; at the end of a path that does not loop, it stays. Throws for an empty path.
  Point& NextPoint();
  Point& GetStartPoint() const { return *points.at(StartIndex()); }
  /// The walk goes on from there; from before the start when it is not on the path.
  void SetStartPoint(Ref<Point> point);
  void Reset() { index = -1; }
  /// On a back-and-forth path that allows it, turns round half the time and starts from that way's first
  /// point.
  void SwapIfEnable();

  void SetPoints(PointList waypoints);
  void Append(Ref<Point> point) { points.push_back(point); }
  void Append(std::span<const Ref<Point>> more) { points.insert(points.end(), more.begin(), more.end()); }
  /// Goes forward, and does not swap at random.
  MovablePath Clone() const;
  /// Only the points, in the opposite order.
  MovablePath Reverse() const { return MovablePath({points.rbegin(), points.rend()}); }

  /// Goes on past the end.
  bool Loop = false;
  /// Turns round at the end instead of starting again.
  bool Inverse = false;
  bool SwapRandom = false;
  /// It is going backwards now.
  bool Inversing = false;

 private:
  int LastIndex() const { return static_cast<int>(points.size()) - 1; }
  int StartIndex() const { return Inversing ? LastIndex() : 0; }

  PointList points;
  int index = -1;
};

/// A path laid out in a scene: the Points among its object's children, in their order.
class MovablePathConfig final : public Component {
 public:
  /// The same looping path each time, until this is enabled again. Throws when there are no points.
  edgewise::MovablePath& ToMovablePath();
  const std::vector<Ref<Point>>& GetPoints();
  float GetLength();

  /// A closed loop; otherwise it is walked back and forth.
  bool round = true;
  bool swapRandom = false;
  /// For layout tools to draw it by.
  Color lineColor{1, 1, 0, 1};

 private:
  void OnEnable() override;

  std::optional<edgewise::MovablePath> MovablePath;
  std::vector<Ref<Point>> Points;

  EDGEWISE_FIELDS(MovablePathConfig, (Component), round, swapRandom, lineColor)
};

}  // namespace edgewise
