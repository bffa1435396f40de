#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace edgewise {

/// A row of points from which fruit is thrown, each along its own up direction.
class LineSpawn final : public Component {
 public:
  /// A random one.
  SceneObject& GetPointSpawn(int& indexPoint);

  std::vector<Ref<SceneObject>> pointSpawn;
  int currentIndex = 0;

  EDGEWISE_FIELDS(LineSpawn, (Component), pointSpawn)
};

/// Hands out the points of a wave, so that no two of its fruits start from the same place in their lines.
class LineSpawnManager final : public Component {
 public:
  /// A wave may ask for LargestWave() points at most.
  SceneObject& GetPoint(int line);
  /// Begins the next wave.
  void Clear() { indexAllLine.clear(); }
  /// Each fruit of a wave needs a line, and a place in it, of its own.
  int LargestWave() const;

  std::vector<Ref<LineSpawn>> lineSpawns;
  std::vector<int> indexAllLine;

  EDGEWISE_FIELDS(LineSpawnManager, (Component), lineSpawns)
};

}  // namespace edgewise
