/*
 * Carries a thrown fruit or bomb from its launch to a cut, an explosion or its fall out of play.
 * StartForce clears what the pooled object kept from its last flight, and from then on trigger
 * zones drive everything through OnTriggerEnter. The results go to DarezFruitManager: lost lives
 * through HeathDown, cut positions through the blade's list, and settled fruits through Resolve,
 * which may end the game on the spot.
 */
#include "minigames/fruit/fruit.h"

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/register.h"
#include "game/effects/pool_manager.h"
#include "game/game_event.h"
#include "minigames/fruit/darez_fruit_manager.h"

namespace edgewise {
namespace {

/// Just in front of the wall.
constexpr float kSplashDepth = 19;

/// Placed while it is hidden, so that it plays from its start and in the right place.
void ShowEffect(const std::string& poolName, Vec3 position, Vec3 euler = Vec3(0)) {
  SceneObject& effect = PoolManager::GetPool(poolName).GetObjectInstance(false);
  effect.SetPosition(position);
  effect.SetEuler(euler);
  effect.SetActive(true);
}

// Takes one fruit off the number still open and ends the game at zero. Slice calls it at the
// moment of the cut, so a cut fruit that falls out later must not come here again.
void Resolve() {
  DarezFruitManager& game = *DarezFruitManager::Ins();
  --game.totalFruitEndLife;
  game.EndingComboMode();
}

}  // namespace

EDGEWISE_COMPONENT(Fruit)

void Fruit::OnCreate() {
  // Inactive children are included because one of the whole and sliced models is hidden at a time,
  // and both need the sorting order.
  render = Object().GetAllInChildren<Renderer>(Inactive::Include);
  rigid->onTriggerEnter.Add(this, &Fruit::OnTriggerEnter);
}

void Fruit::SetSortingOrder(int order) {
  sortingOrder = order;
  for (const Ref<Renderer>& renderer : render) renderer->sortingOrder = order;
}

void Fruit::StartForce(float force) {
  constexpr float kTorque = 3;
  if (isBomb) {
    sound->PlayOnShot("BombThrow");
    sound->Play("BombFuse");
  } else {
    ResetFruit();
    sound->PlayOnShot("FruitThrow");
  }
  isCutted = false;
  healthFruit = kFreshHealth;
  // A pooled body may still carry the speed and spin of its last flight, which would add to the
  // new throw.
  rigid->Stop();
  rigid->AddImpulse(Object().Up() * force);
  rigid->AddTorqueImpulse(Random().OnUnitSphere() * kTorque);
}

void Fruit::ResetFruit() {
  fullFruit->SetActive(true);
  sliceFruit->SetActive(false);
  for (const auto& part : {fullFruit, sliceFruit, haflFruit1}) part->SetLocalRotation(kNoRotation);
  // Turned half a circle, this half's up direction is opposite to the other's. Split pushes each
  // half along its own up, so this is what drives them apart.
  haflFruit2->SetLocalEuler({0, 0, 180});
  for (const auto& half : {haflFruit1, haflFruit2}) half->SetLocalPosition(Vec3(0));
  for (const auto& body : {rigidHalftFruit1, rigidHalftFruit2}) body->Stop();
}

void Fruit::OnTriggerEnter(Collider& other) {
  const SceneObject& zone = other.Object();
  if (zone.tag == "HealthDown") CrossMissLine();
  // The exchange marks the fruit as cut and lets only the first touch of the blade through, so a
  // second contact neither pays nor explodes again.
  if (zone.tag == "Blade" && !std::exchange(isCutted, true)) isBomb ? Explode() : Slice(zone.Position());
  if (zone.tag == "DestroyFruit") FallOut();
}

void Fruit::CrossMissLine() {
  // A fresh fruit has 2: crossing the line on the way up leaves 1, and falling back through it
  // leaves 0 and costs a life. Cut fruits and bombs cost nothing here.
  if (--healthFruit <= 0 && !isCutted && !isBomb) DarezFruitManager::Ins()->HeathDown(1);
}

void Fruit::Slice(Vec3 bladePosition) {
  const Vec3 position = Object().Position();
  // If both centres coincide there is no direction to normalize, so the cut is taken as running to
  // the right.
  const Vec3 direction = bladePosition == position ? kRight : Normalized(bladePosition - position);
  Split(direction);
  ShowEffect(poolSplashLine, position, direction);
  ShowEffect(poolSplash, {position.x, position.y, kSplashDepth});
  sound->PlayOnShot(soundSplash);
  // Must come before Resolve: if this was the last fruit, Resolve ends the game, and EndGame
  // reports the slash at once. A position added later would miss that report.
  DarezFruitManager::Ins()->bladeControl->totalCutOneSlash.push_back(position);
  Resolve();
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::SLASH_FRUIT);
}

void Fruit::Split(Vec3 direction) {
  constexpr float kWobble = 2;
  // Turns the fruit's forward along the cut and its up across it, in the plane of the screen. If
  // kForward is +z, a cut along +x gives an up of +y, so the halves part upwards and downwards.
  Object().SetRotation(LookRotation(direction, glm::cross(kForward, direction)));
  fullFruit->SetActive(false);
  sliceFruit->SetActive(true);
  for (const auto& half : {rigidHalftFruit1, rigidHalftFruit2}) {
    const Vec3 outward = half->Object().Up();
    // Multiplying by the mass makes splitSpeed the speed gained, however heavy the half is.
    half->AddImpulse(outward * splitSpeed * half->mass);
    half->angularVelocity =
        glm::cross(outward, kForward) * splitSpin + kForward * CosmeticRandom().Float(-kWobble, kWobble);
  }
  glint->Restart();
}

void Fruit::Explode() {
  DarezFruitManager& game = *DarezFruitManager::Ins();
  ShowEffect("ExpBomb", Object().Position());
  game.ShakeCamera();
  game.HeathDown(1);
  Object().SetActive(false);
  if (isCounted) Resolve();
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::SLASH_BOMB);
}

void Fruit::FallOut() {
  Object().SetActive(false);
  isCutted ? DarezFruitManager::Ins()->EndingComboMode() : Resolve();
}

}  // namespace edgewise
