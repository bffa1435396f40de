/*
 * Keeps a row of asteroid boxes ahead of the beam by moving each one to the far end once the beam
 * has entered its trigger. TriggerChangingPos asks its box to move, the box has
 * AsteroidPartManager place it, and WaitForSpawn then hides the rocks, waits a few frames and
 * scatters them again. The manager's Init relies on the positions recorded in its OnCreate.
 */
#include "minigames/beam/asteroid_field.h"

#include "engine/scene/register.h"
#include "minigames/beam/nova_projectile.h"

namespace edgewise {

EDGEWISE_COMPONENT(AsteriodSpawnBox)
EDGEWISE_COMPONENT(TriggerChangingPos)
EDGEWISE_COMPONENT(AsteroidPartManager)

void AsteriodSpawnBox::OnStart() {
  partManager = Object().GetInParents<AsteroidPartManager>();
}

void AsteriodSpawnBox::Init() {
  constexpr int kFillFrames = 2;
  isWaitForSpawn = false;
  // A refill still pending from before would otherwise scatter the rocks a second time. As a
  // stopped routine can't clear isWaitForSpawn, that is done above.
  StopRoutines();
  ChangeColor(kWhite);
  StartRoutine(WaitForSpawn(kFillFrames));
}

void AsteriodSpawnBox::ChangeColor(Color color) {
  for (const Ref<SceneObject>& rock : currentAsteriod) asteroid::Tint(*rock, color);
}

void AsteriodSpawnBox::RequestMoveAhead() {
  constexpr int kRefillFrames = 5;
  // Further requests are dropped until WaitForSpawn clears the flag.
  if (std::exchange(isWaitForSpawn, true)) return;
  partManager->OnChangePos(*this);
  StartRoutine(WaitForSpawn(kRefillFrames));
}

Routine AsteriodSpawnBox::WaitForSpawn(int frameCount) {
  for (const Ref<SceneObject>& rock : currentAsteriod) asteroid::HideRock(*rock);
  Object().SetLocalRotation(kNoRotation);
  for (int frame = 0; frame < frameCount; ++frame) co_await EndOfFrame();
  SpawnAsteriod();
  isWaitForSpawn = false;
}

void AsteriodSpawnBox::SpawnAsteriod() {
  constexpr float kClimb = 45;
  Object().SetLocalRotation(kNoRotation);
  // Read while the box is level, since bounds along the world axes grow with a tilt: a square of
  // side 2 turned by 45 degrees spans about 2.83.
  const Bounds volume = boxSpawn->WorldBounds();
  currentAsteriod.resize(numberAsteriod);
  for (Ref<SceneObject>& rock : currentAsteriod) {
    // Rocks are taken from the pool on the first filling only; later ones scatter the same rocks
    // again.
    if (!hasAsteriodAlready) rock = AsteriolPoolManager::Ins()->GetAFreeAsteriod();
    rock->SetParent(Object(), Keep::Local);
    asteroid::ShowWithin(*rock, volume);
  }
  hasAsteriodAlready = true;
  // Tilted last, so that the rocks, now children of the box, turn with it.
  Object().SetLocalEuler({0, 0, kClimb});
}

void TriggerChangingPos::OnCreate() {
  box = Object().GetInParents<AsteriodSpawnBox>();
  Get<Collider>()->onTriggerEnter.Add(this, &TriggerChangingPos::OnTriggerEnter);
}

void TriggerChangingPos::OnTriggerEnter(Collider& other) {
  if (NovaProjectile::Of(other) && !isChangePos) StartRoutine(ChangePos());
}

// Lets one entry through and ignores others until the end of the frame.
Routine TriggerChangingPos::ChangePos() {
  isChangePos = true;
  box->RequestMoveAhead();
  co_await EndOfFrame();
  isChangePos = false;
}

void AsteroidPartManager::OnCreate() {
  SingletonMono::OnCreate();
  for (const Ref<AsteriodSpawnBox>& box : asteriodSpawnBoxes) {
    initPos.push_back(box->Object().Position());
    currentLastSpawnBox = box;
  }
}

void AsteroidPartManager::Init() {
  currentColor = kWhite;
  for (std::size_t i = 0; i < asteriodSpawnBoxes.size(); ++i) {
    // initPos was filled in the order of the boxes, so one index serves both lists.
    asteriodSpawnBoxes[i]->Object().SetPosition(initPos[i]);
    asteriodSpawnBoxes[i]->Init();
    currentLastSpawnBox = asteriodSpawnBoxes[i];
  }
  changeBoxCount = 0;
  targetPlanet = kBoxesPerPlanet;
}

void AsteroidPartManager::OnChangePos(AsteriodSpawnBox& box) {
  // With the last box at x = 20 and a distance of 10, this one goes to 30 and becomes the last
  // itself. The old last box must be read before it is replaced.
  box.Object().SetPosition(currentLastSpawnBox->Object().Position() + distance);
  currentLastSpawnBox = box;
  if (++changeBoxCount != targetPlanet) return;
  changeBoxCount = 0;
  targetPlanet += kBoxesPerPlanet;
}

void AsteroidPartManager::ChangeColor(Color color) {
  currentColor = color;
  for (const Ref<AsteriodSpawnBox>& box : asteriodSpawnBoxes) box->ChangeColor(color);
}

}  // namespace edgewise
