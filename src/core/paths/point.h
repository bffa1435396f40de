#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// One waypoint of a path.
class Point final : public Component {
 public:
  /// In the world; with noise, another place each time.
  Vec3 GetPosition() const;
  float Distance(const Point& other) const {
    return glm::distance(Object().Position(), other.Object().Position());
  }

  // For layout tools to draw it by.
  bool GizmoShowNodes = true;
  Color color = kWhite, radiusColor{0, 1, 1, 1};

  bool useNoise = false;
  float noiseRadius = 0;
  /// The axes along which it strays.
  bool noiseX = false, noiseY = false, noiseZ = false;

  EDGEWISE_FIELDS(Point, (Component), GizmoShowNodes, color, radiusColor, useNoise, noiseRadius, noiseX,
                  noiseY, noiseZ)
};

/// Notes for layout tools on how the points below its object were set out. It does nothing in the game.
class PointCreator final : public Component {
 public:
  enum class Shape { Box, Sphere };
  EDGEWISE_NESTED_ENUM(Shape, Box, Sphere)

  int amount = 0;
  Color pointColor = kWhite;
  Shape shape = Shape::Box;
  /// Half the size of the box.
  Vec3 bound{};
  float radius = 2;
  std::array<bool, 3> lockAxises{};
  Color gizmosColor{0, 0, 1, 1};
  float gridSize = 0;
  bool clockwise = false;

  EDGEWISE_FIELDS(PointCreator, (Component), amount, pointColor, shape, bound, radius, lockAxises,
                  gizmosColor, gridSize, clockwise)
};

}  // namespace edgewise
