/*
 * Picks random spawn points for a wave without using the same index twice. GetPoint draws until it
 * finds an unused index and notes it in indexAllLine, which Clear empties between waves.
 */
#include "minigames/fruit/line_spawn.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(LineSpawn)
EDGEWISE_COMPONENT(LineSpawnManager)

SceneObject& LineSpawn::GetPointSpawn(int& indexPoint) {
  indexPoint = currentIndex = Random().Int(0, std::ssize(pointSpawn));
  return *pointSpawn.at(currentIndex);
}

SceneObject& LineSpawnManager::GetPoint(int line) {
  LineSpawn& spawn = *lineSpawns.at(line);
  // With every index taken, the loop below would never end.
  if (indexAllLine.size() >= spawn.pointSpawn.size()) throw std::out_of_range("no spawn point is left");
  for (int index = 0;;) {
    SceneObject& point = spawn.GetPointSpawn(index);
    if (std::ranges::count(indexAllLine, index) > 0) continue;
    indexAllLine.push_back(index);
    return point;
  }
}

int LineSpawnManager::LargestWave() const {
  // The smaller of the number of lines and the shortest line: 6 lines, the shortest with 5 points,
  // allow 5 fruits.
  std::size_t largest = lineSpawns.size();
  for (const Ref<LineSpawn>& line : lineSpawns) largest = std::min(largest, line->pointSpawn.size());
  return static_cast<int>(largest);
}

}  // namespace edgewise
