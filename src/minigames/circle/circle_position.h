#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "minigames/circle/enemy_battle.h"

namespace edgewise {

/// One ring of the circle battle: its places, and the enemy who stands on it.
class CirclePosition final : public Component {
 public:
  void SetUpCircle(int segments, float radius, int index);
  /// On a random place.
  void CreateEnemy();
  /// On every place; the ring remembers only the last. Each pool needs copies enough for all of them.
  void CreateTestEnemy();
  /// Sends its enemy to the same place on the next ring inwards.
  void MoveNextCircle();
  void EnemyDeadHandle();
  /// Forgets a dead enemy.
  void UpdateEnemy();
  Vec3 GetPosSegment(int index) const { return segmentsPos.at(index)->Position(); }
  /// Of a random place.
  Vec3 GetPosition() const;

  // Authored.
  bool isShowLine = false;
  bool isHalfSide = false;  ///< Enemies come only to the places of the left list.

  int numSegments = 0;
  float minRadius = 0;  ///< This ring's radius.
  Ref<LineRenderer> lineRenderer;
  /// The two sides are as they were before the ring was turned.
  std::vector<Ref<SceneObject>> segmentsPos, segmentsPosSideLeft, segmentsPosSideRight;
  int circleIndex = 0;
  Ref<EnemyBattle> currentCircleEnemy;

 private:
  void OnCreate() override { lineRenderer = Get<LineRenderer>(); }
  void AddPlace(int index);
  void TraceLine();
  int DrawPlace() const;
  void CreateEnemyAt(int place);

  EDGEWISE_FIELDS(CirclePosition, (Component), isShowLine, isHalfSide)
};

}  // namespace edgewise
