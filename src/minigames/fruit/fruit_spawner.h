#pragma once

#include <string>
#include <vector>

#include "game/config/fruit_config.h"
#include "minigames/fruit/line_spawn.h"

namespace edgewise {

/// Throws the fruit: in waves from the spawn lines, or one by one at a steady pace.
class FruitSpawner final : public Component {
 public:
  /// Throws a ContentError unless there are waves and the lines can serve them all.
  void CheckWaves(const std::vector<WaveFruit>& waveConfig) const;

  void StartGame(const std::vector<WaveFruit>& waveConfig);
  /// The steady pace, with extra bombs in between, until the fruit is used up.
  void StartGame(float speedSpawn);
  void EndGame() { runGame.Stop(); }

  /// The points of the steady pace, and its seconds between two throws.
  std::vector<Ref<SceneObject>> pointSpawn;
  float delaySpawn = 1;
  float minForce = 0, maxForce = 0;
  /// Each entry is as likely as the others. A bomb drawn from here takes the place of a fruit.
  std::vector<std::string> poolNameFruit;
  RoutineHandle runGame;
  Ref<LineSpawnManager> lineSpawnManager;
  int indexWave = 0;

 private:
  Routine ThrowWaves(std::vector<WaveFruit> waves);
  Routine ThrowSteadily();
  void ThrowFruit(const SceneObject& point);
  void Throw(const std::string& poolName, const SceneObject& point, bool isCounted);

  EDGEWISE_FIELDS(FruitSpawner, (Component), pointSpawn, delaySpawn, minForce, maxForce, poolNameFruit,
                  lineSpawnManager)
};

}  // namespace edgewise
