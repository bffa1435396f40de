#pragma once

#include <vector>

#include "minigames/beam/asteroids.h"

namespace edgewise {

class AsteroidPartManager;

/// A stretch of the beam's way, strewn with asteroids.
class AsteriodSpawnBox final : public Component {
 public:
  void Init();
  void ChangeColor(Color color);
  /// Strews its asteroids anew, and tilts the box along the beam's way.
  void SpawnAsteriod();
  /// Goes to the far end of the field and refills there. Ignored until it has.
  void RequestMoveAhead();
  Routine WaitForSpawn(int frameCount);

  /// The volume to fill, while the box lies level.
  Ref<Collider> boxSpawn;
  int numberAsteriod = 0;

 private:
  void OnStart() override;

  std::vector<Ref<SceneObject>> currentAsteriod;
  bool hasAsteriodAlready = false;
  Ref<AsteroidPartManager> partManager;
  bool isWaitForSpawn = false;

  EDGEWISE_FIELDS(AsteriodSpawnBox, (Component), boxSpawn, numberAsteriod)
};

/// A gate inside a box: once the beam is through, the box is out of sight and moves ahead.
class TriggerChangingPos final : public Component {
  void OnCreate() override;
  void OnTriggerEnter(Collider& other);
  Routine ChangePos();

  Ref<AsteriodSpawnBox> box;
  bool isChangePos = false;

  EDGEWISE_FIELDS(TriggerChangingPos, (Component))
};

/// The asteroid field: a few boxes that leapfrog each other, so that it has no end.
class AsteroidPartManager final : public SingletonMono<AsteroidPartManager> {
 public:
  /// Back to the start, white and refilled.
  void Init();
  /// Puts the box beyond the last one.
  void OnChangePos(AsteriodSpawnBox& box);
  void ChangeColor(Color color);

  std::vector<Ref<AsteriodSpawnBox>> asteriodSpawnBoxes;
  /// From one box to the next.
  Vec3 distance{};
  Color currentColor = kWhite;

 private:
  static constexpr int kBoxesPerPlanet = 3;

  void OnCreate() override;

  std::vector<Vec3> initPos;
  Ref<AsteriodSpawnBox> currentLastSpawnBox;
  int changeBoxCount = 0, targetPlanet = kBoxesPerPlanet;

  EDGEWISE_FIELDS(AsteroidPartManager, (SingletonMono<AsteroidPartManager>), asteriodSpawnBoxes, distance)
};

}  // namespace edgewise
