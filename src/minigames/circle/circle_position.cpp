/*
 * Lays out evenly spaced places on a ring and puts pooled enemies on them. SetUpCircle comes
 * before all else, once per ring, because places are appended to the lists and not replaced. An
 * enemy is known by its place index, which also finds its spot on the next ring. Its death goes to
 * the battle manager's ShuffleEnemy, while UpdateEnemy drops the reference separately.
 */
#include "minigames/circle/circle_position.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "minigames/circle/circle_battle_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(CirclePosition)

void CirclePosition::SetUpCircle(int segments, float radius, int index) {
  constexpr Vec3 kTurn{0, -45, 0};
  numSegments = segments;
  minRadius = radius;
  circleIndex = index;
  for (int place = 0; place < numSegments; ++place) AddPlace(place);
  if (isShowLine) TraceLine();
  // Turning comes last: AddPlace has by then sorted the places into sides by their unturned
  // positions. The places are children, so they turn along.
  Object().SetEuler(kTurn);
}

void CirclePosition::AddPlace(int index) {
  // With 8 segments, place 2 gets a quarter turn and lands at (0, 0, minRadius), up to rounding.
  const float angle = index * 2 * kPi / numSegments;
  SceneObject& place = Scene::Create("Segment_" + std::to_string(index), Object());
  place.SetLocalPosition(minRadius * Vec3(std::cos(angle), 0, std::sin(angle)));
  segmentsPos.emplace_back(place);
  const bool isLeft = CircleBattleManager::Ins()->centerPos->ToLocal(place.Position()).x < 0;
  (isLeft ? segmentsPosSideLeft : segmentsPosSideRight).emplace_back(place);
}

void CirclePosition::TraceLine() {
  lineRenderer->useWorldSpace = false;
  lineRenderer->positions.clear();
  // One point more than there are places closes the loop: with 8 places, point 8 wraps to place 0.
  for (int point = 0; point <= numSegments; ++point)
    lineRenderer->positions.push_back(segmentsPos[point % numSegments]->LocalPosition());
}

void CirclePosition::CreateEnemy() {
  CreateEnemyAt(DrawPlace());
}

void CirclePosition::CreateTestEnemy() {
  for (int place = 0; place < numSegments; ++place) CreateEnemyAt(place);
}

int CirclePosition::DrawPlace() const {
  if (!isHalfSide || segmentsPosSideLeft.empty()) return Random().Int(0, numSegments);
  const Ref<SceneObject> place = Random().Pick(segmentsPosSideLeft);
  // The left list has its own numbering, so the pick is looked up in the full ring. AddPlace puts
  // each place in both lists, so the search finds it.
  return static_cast<int>(std::find(segmentsPos.begin(), segmentsPos.end(), place) - segmentsPos.begin());
}

void CirclePosition::CreateEnemyAt(int place) {
  SceneObject& enemy = CircleBattleManager::Ins()->GetRandomPool();
  // The position must be set before SetUp, which works out the enemy's facing, side and fling
  // direction from it.
  enemy.SetPosition(GetPosSegment(place));
  currentCircleEnemy = enemy.Get<EnemyBattle>();
  currentCircleEnemy->SetUp(place);
  currentCircleEnemy->OnDead.Assign(this, &CirclePosition::EnemyDeadHandle);
}

void CirclePosition::MoveNextCircle() {
  if (!currentCircleEnemy) return;
  currentCircleEnemy->MoveNextCirclePosition(CircleBattleManager::Ins()->GetPosSegmentAtCircle(
      circleIndex - 1, currentCircleEnemy->segmentInCircle));
}

void CirclePosition::EnemyDeadHandle() {
  CircleBattleManager::Ins()->ShuffleEnemy();
}

void CirclePosition::UpdateEnemy() {
  if (currentCircleEnemy && currentCircleEnemy->IsDead()) currentCircleEnemy = {};
}

Vec3 CirclePosition::GetPosition() const {
  return Random().Pick(segmentsPos)->Position();
}

}  // namespace edgewise
