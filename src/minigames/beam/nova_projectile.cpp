/*
 * Flies the beam from Fire until its power is spent. Each frame moves it, then uses the new height
 * to choose what else runs: the following camera from kFollowLine, the spending of power from
 * kPlanetLine. While isHitPlanet is set the beam stands still, yet its power goes on draining.
 * StopFlying ends the shot and tells the manager and the view through onProjectileStop.
 */
#include "minigames/beam/nova_projectile.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "minigames/beam/beam_rules.h"
#include "minigames/beam/planets.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

/// The heights at which the camera joins the beam, and at which its power starts to count.
constexpr float kFollowLine = 30, kPlanetLine = 100;
/// 1 is the sky over the ground, 0 is space.
constexpr const char* kSkyBlend = "_BlendCubemaps";

}  // namespace

EDGEWISE_COMPONENT(NovaProjectile)

Ref<NovaProjectile> NovaProjectile::Of(const Collider& collider) {
  if (collider.Object().tag != beam_rules::kBeamTag) return {};
  return collider.Object().GetInParents<NovaProjectile>();
}

int NovaProjectile::MiniGameLevel() {
  const UserSaveData& save = *UserSaveData::Ins();
  return GameConfig::Ins().GetMiniGameLevelFromUserLevel(save.currentLevel, save.currentMiniGamePlayed);
}

void NovaProjectile::OnCreate() {
  // The place where the object is created becomes the start to which Init returns it.
  beginPos = initPos = Object().Position();
  skyBox->SetFloat(kSkyBlend, 1);
  channelPerlin = camFollow->Get<CameraNoise>();
}

// Hidden until the shot, it may first start when it is already on its way.
void NovaProjectile::OnStart() {
  if (!isFlying) Init();
}

void NovaProjectile::Init() {
  HideAll({camFollow, camStop, beamFxRoot, beamHitPlanetFXRoot});
  // A blend still running from the last shot would write over the ground sky set next.
  skyBlend_.Kill();
  skyBox->SetFloat(kSkyBlend, 1);
  myWayDir = Object().Right();
  Object().SetPosition(initPos);
  Head().SetLocalPosition({0, 0, 0});
  channelPerlin->amplitudeGain = 0;
  HideAsteroidChain();
  ClearCounters();

  currentMiniGameLevel = MiniGameLevel();
  // The level is read anew for each game, and Fire relies on it for the length of the flight.
  const auto times = GameConfig::Ins().GetFlyTimeAndHitTimeForEachPlanet(currentMiniGameLevel);
  currentFlyTimeEachPlanet = times.flyTime;
  currentHitTimeEachPlanet = times.hitTime;
}

void NovaProjectile::ClearCounters() {
  isCanFly = triggerCreatePLanet = true;
  isFlying = isHitPlanet = isPendingHitPlanet = false;
  planetHittedIndex = -1;
  currentPercentReward = mFlytime = eslapedTime = eslapdePowerTime = eslapedMoving = 0;
  lastTimeCreateComboChain = currentHitTime = eslapedHitTime = eslapedHitPlanet = 0;
  totalRewardOnHitPLanet = dps = currentRewardCount = 0;
}

void NovaProjectile::Fire(float percentReward) {
  eslapedTime = 0;
  isFlying = true;
  isHitPlanet = false;
  beginPos = Object().Position();
  SetShown(beamFxRoot, true);
  beamFxRoot->Play();
  // The power scales the time: a session of 20 seconds at 0.65 leaves 13. At a power of 0 the beam
  // still climbs, and stops as soon as it reaches the planet line.
  mFlytime = GameConfig::Ins().GetTotalSession(currentMiniGameLevel) * percentReward;
  currentPercentReward = percentReward;
  // For a finger that is down already.
  lastMousePos = Vec3(Input::Primary().position, 0);
  beginMovePos = Head().LocalPosition();
}

void NovaProjectile::OnUpdate() {
  if (!isFlying) return;
  if (isCanFly) Move();
  const float height = Object().Position().y;
  // Both cameras are checked because SpendPower swaps camFollow for camStop; without the second
  // check this would start over.
  if (height >= kFollowLine && !IsShown(camFollow) && !IsShown(camStop)) FollowIntoSpace();
  Steer();
  if (height >= kPlanetLine) SpendPower();
  if (isHitPlanet) PayForBurning();
}

// The position is worked out from the start and the time in motion, not added up frame by frame.
// With velocity 10 and acceleration 2, three seconds give 30 + 9 = 39. The time halts during a
// burn, so the beam resumes where it stood, without a jump.
void NovaProjectile::Move() {
  if (!isHitPlanet) eslapedTime += Time::Delta();
  const float distance = baseVelocity * eslapedTime + acceleration * eslapedTime * eslapedTime / 2;
  Object().SetPosition(beginPos + Object().Right() * distance);
}

void NovaProjectile::FollowIntoSpace() {
  constexpr float kDelay = 1, kBlendTime = 2;
  SetShown(camFollow, true);
  skyBlend_ = TweenValue(this, 1.f, 0.f, kBlendTime, [this](float blend) {
                skyBox->SetFloat(kSkyBlend, blend);
              }).SetDelay(kDelay);
  Time::SetScale(1);
  eslapdePowerTime = eslapedMoving = 0;
}

void NovaProjectile::Steer() {
  // The same drag steers as far on every screen.
  constexpr float kUnitsPerPixel = 0.01f, kDesignWidth = 720;
  const Pointer& pointer = Input::Primary();
  SceneObject& head = Head();
  if (pointer.wasPressed) {
    lastMousePos = Vec3(pointer.position, 0);
    beginMovePos = head.LocalPosition();
  }
  if (!pointer.isDown) return;
  // On a screen 720 wide, 100 pixels make 1 unit; on one 1440 wide it takes 200. The drag counts
  // from where the finger came down, so a new touch does not make the head jump.
  const Vec2 drag =
      (pointer.position - Vec2(lastMousePos)) * (kUnitsPerPixel * kDesignWidth / Screen::Width());
  const Vec3 wanted = beginMovePos + head.Up() * drag.y - head.Forward() * drag.x;
  // Stepping from the centre toward the wanted point by at most steerLimit keeps the head in a
  // sphere: a wish 5 units away ends at 3.5, in the same direction.
  head.SetLocalPosition(MoveTowards({0, 0, 0}, wanted, steerLimit));
}

void NovaProjectile::SpendPower() {
  constexpr float kLastMoment = 0.1f, kLastMomentTimeScale = 0.5f;
  // The exchange clears the flag as it reads it, so the first frame above the line is the one that
  // asks for the planet.
  if (std::exchange(triggerCreatePLanet, false)) PlanetPoolManager::Ins()->CreatePlanet(*this);
  eslapdePowerTime += Time::Delta();
  // Time spent burning uses power but adds no distance.
  if (!isHitPlanet) eslapedMoving += Time::Delta();

  const bool isBurnEnding = !isHitPlanet || currentHitTime - eslapedHitTime <= kLastMoment;
  // The closing camera and slow motion wait until the power is nearly gone and no longer burn is
  // still running. Hiding camFollow keeps this from happening twice.
  if (mFlytime - eslapdePowerTime <= kLastMoment && IsShown(camFollow) && isBurnEnding) {
    Time::SetScale(kLastMomentTimeScale);
    SetShown(camStop, true);
    SetShown(camFollow, false);
  }

  // A burn holds off the end of the flight, even if the power runs out meanwhile.
  if (isHitPlanet) return;
  if (eslapdePowerTime >= mFlytime) return StopFlying();
  if (!sfxPlayerMove->audioSource->IsPlaying()) sfxPlayerMove->audioSource->Resume();
  sfxPlayerMove->Play("ProjectileMove");
}

void NovaProjectile::StopFlying() {
  isFlying = false;
  // Cleared before the event, so that listeners read a used share of 0 from GetFlyTimePercent.
  mFlytime = 0;
  GameEvent::Ins()->onProjectileStop();
  beamFxRoot->Stop();
  // SpendPower may have left time at half speed.
  Time::SetScale(1);
  sfxPlayerMove->audioSource->Stop();
}

void NovaProjectile::DoShake(float duration, float streght, float freq) {
  channelPerlin->amplitudeGain = streght;
  channelPerlin->frequencyGain = freq;
  // The end of an earlier shake must not cut this one short.
  delayShakeWait.Kill();
  delayShakeWait = AfterReal(duration, [this] {
    // During a burn the shaking is left on when the wait is over.
    if (!isHitPlanet) channelPerlin->amplitudeGain = 0;
  });
}

}  // namespace edgewise
