/*
 * Throws fruit and bombs from pools, either wave by wave from the spawn lines or singly at a
 * steady pace. Each StartGame stops the previous routine and keeps the new one in runGame, so only
 * one throws at a time. Both paces end in Throw, which places and launches the object, while
 * ThrowFruit also lowers the manager's amountFruit.
 */
#include "minigames/fruit/fruit_spawner.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/effects/pool_manager.h"
#include "minigames/fruit/darez_fruit_manager.h"
#include "minigames/fruit/fruit.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(FruitSpawner)

void FruitSpawner::CheckWaves(const std::vector<WaveFruit>& waveConfig) const {
  constexpr const char* kWhere = "settings/GameConfig.json: darezFruitConfig.waveFruits";
  if (waveConfig.empty())
    throw ContentError(fmt::format("{}: the fruit game needs at least one wave", kWhere));
  // Found at the start, an oversized wave is reported with its index and limit. Left alone, it
  // would make GetPoint throw in the middle of the game.
  const int largest = lineSpawnManager->LargestWave();
  for (int i = 0; i < std::ssize(waveConfig); ++i) {
    if (waveConfig[i].totalFruit > largest)
      throw ContentError(fmt::format("{}[{}]: the spawn lines serve at most {} fruits in a wave, found {}",
                                     kWhere, i, largest, waveConfig[i].totalFruit));
  }
}

void FruitSpawner::StartGame(const std::vector<WaveFruit>& waveConfig) {
  EndGame();
  indexWave = 0;
  runGame = StartRoutine(ThrowWaves(waveConfig));
}

void FruitSpawner::StartGame(float speedSpawn) {
  EndGame();
  delaySpawn = speedSpawn;
  runGame = StartRoutine(ThrowSteadily());
}

// The waves are taken by value so that the routine owns them: it is suspended between throws, and
// a reference could outlive the caller's list.
Routine FruitSpawner::ThrowWaves(std::vector<WaveFruit> waves) {
  constexpr float kLongestGap = 0.15f;
  log::Error("{}", waves.size());
  for (; indexWave < std::ssize(waves); ++indexWave) {
    // The places used by the last wave are freed; without this the lines would soon run out of
    // them.
    lineSpawnManager->Clear();
    for (int line = waves[indexWave].totalFruit - 1; line >= 0; --line) {
      ThrowFruit(lineSpawnManager->GetPoint(line));
      co_await Seconds(Random().Float(0, kLongestGap));
    }
    co_await Seconds(waves[indexWave].timeDelay);
  }
}

Routine FruitSpawner::ThrowSteadily() {
  constexpr int kThrowsPerBomb = 5;
  for (;;) {
    co_await Seconds(delaySpawn);
    if (DarezFruitManager::Ins()->amountFruit <= 0) break;
    const SceneObject& point = *Random().Pick(pointSpawn);
    // The upper bound is exclusive, so 20 of the 100 possible numbers are multiples of 5, and one
    // throw in five is a bomb. It goes straight to Throw and leaves amountFruit alone.
    Random().Int(0, 100) % kThrowsPerBomb == 0 ? Throw("Bomb", point, false) : ThrowFruit(point);
  }
  DarezFruitManager::Ins()->EndGame();
}

void FruitSpawner::ThrowFruit(const SceneObject& point) {
  Throw(Random().Pick(poolNameFruit), point, true);
  DarezFruitManager& game = *DarezFruitManager::Ins();
  --game.amountFruit;
  game.UpdateFruitExtant();
}

void FruitSpawner::Throw(const std::string& poolName, const SceneObject& point, bool isCounted) {
  // Fetched hidden, so that it does not appear or touch anything where it was last used. The
  // rotation has to be set before StartForce, which throws along the object's up.
  SceneObject& object = PoolManager::GetPool(poolName).GetObjectInstance(false);
  object.SetPosition(point.Position());
  object.SetRotation(point.Rotation());
  object.SetActive(true);
  Fruit& fruit = *object.Get<Fruit>();
  // Set on every throw, because a pooled object keeps the value of its last one.
  fruit.isCounted = isCounted;
  fruit.StartForce(Random().Float(minForce, maxForce));
}

}  // namespace edgewise
