/*
 * Takes one shot from the press to the result. OnUpdate turns the press and the release into
 * events; MiniGameView answers the release by calling DOKamehamehaaaaa with the power, and
 * FireSequence then launches the projectile. Its coins come back through onHitAsteriod, and
 * onProjectileStop has them booked. hasFire and hasFly let one press and one release count until
 * SetupMiniGame clears them.
 */
#include "minigames/beam/mini_game_manager.h"

#include "core/settings/global_setting.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/environment.h"
#include "engine/scene/register.h"
#include "game/fighter/player.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "minigames/beam/asteroid_field.h"
#include "minigames/beam/planets.h"
#include "minigames/booking/book_mini_game.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

struct Instance {
  Ref<MiniGameManager> manager;
};

void ShowAndPlay(ParticleSystem& effect) {
  effect.Object().SetActive(true);
  effect.Play();
}

}  // namespace

EDGEWISE_COMPONENT(MiniGameManager)

Ref<MiniGameManager> MiniGameManager::Ins() {
  return Engine::Local<Instance>().manager;
}

void MiniGameManager::OnCreate() {
  Engine::Local<Instance>().manager = this;
  Object().KeepAcrossScenes();
  GameEvent& hub = *GameEvent::Ins();
  hub.onProjectileStop.Add(this, &MiniGameManager::OnProjectileStop);
  hub.onHitAsteriod.Add(this, [this](Vec3, std::int64_t value) { totalReward += value; });
  // A change of scene puts the game to sleep; the next SetupMiniGame wakes it.
  Scene::Current().onActiveSceneChanged.Add(this, &MiniGameManager::Sleep);
}

// Undoes whatever the last game left behind. The object is activated first, since Sleep has
// switched it off, and the view comes last, when the projectile and the flags are already reset.
void MiniGameManager::SetupMiniGame(Player& player) {
  Object().SetActive(true);
  PlanetPoolManager::Ins()->Init();
  AsteroidPartManager::Ins()->Init();
  totalReward = 0;
  skyBox->SetColor("_Tint", kBlack);
  Environment::Current().sky = skyBox;
  PlaceHero(player);
  HideAll({kamehameFlashFX, kamehameMuzzleFX, kamehameExplosionFX, noveProjectile, fxSpeed, chargeAura});
  // The projectile has just been hidden and may have flown before, so it is reset here and not
  // left to its OnStart.
  noveProjectile->Init();
  SetShown(camLookSky, true);
  hasFire = hasFly = false;
  ViewManager::Ins()->Show("MiniGame");
}

void MiniGameManager::PlaceHero(Player& player) {
  mainPlayer = player;
  // Physics must not move the hero off the mark.
  player.Get<Rigidbody>()->isKinematic = true;
  player.Object().SetPosition(initTransform->Position());
  player.Object().SetLocalEuler({0, 180, 0});
}

void MiniGameManager::OnUpdate() {
  // There is no hero before the setup or after Sleep, and input then does nothing.
  if (!mainPlayer) return;
  const Pointer& pointer = Input::Primary();
  if (pointer.wasPressed && !hasFire) BeginCharge();
  // This follows the press, so a tap that begins and ends within one frame still charges and
  // fires.
  if (!pointer.isDown && hasFire && !hasFly) ReleaseCharge();
}

void MiniGameManager::BeginCharge() {
  hasFire = true;
  ShowAndPlay(*prepareProjectile);
  ShowAndPlay(*chargeAura);
  mainPlayer->PreprareForKamehameha(prepareProjectile->Object());
  sfxPlayer->Play("KiCharge");
  sfxPlayer->audioSource->SetLooping(true);
  GameEvent::Ins()->onPrepareFire();
}

void MiniGameManager::ReleaseCharge() {
  // The looping that BeginCharge set must end here, or the charge sound would go on repeating.
  sfxPlayer->audioSource->SetLooping(false);
  sfxPlayer->Play("PowerBarSelect");
  hasFly = true;
  GameEvent::Ins()->onFireProjectile();
}

void MiniGameManager::DOKamehamehaaaaa(float percentPower) {
  constexpr float kBlendToBeam = 2;
  camBrain->defaultBlendTime = kBlendToBeam;
  // With cheats enabled each shot has full power, whatever the ring gave.
  StartRoutine(FireSequence(GlobalSetting::Ins().cheatEnabled ? 1 : percentPower));
}

// The steps add up: the projectile leaves 0.07 + 0.03 + 0.03 = 0.13 seconds after the call, and
// the speed lines follow at 0.18.
Routine MiniGameManager::FireSequence(float power) {
  constexpr float kQuake = 10, kQuakeTime = 5;
  constexpr float kToMuzzle = 0.07f, kToExplosion = 0.03f, kToBeam = 0.03f, kToSpeedLines = 0.05f;
  constexpr int kBeamSounds = 4;

  const Ref<CameraNoise> noise = camLookSky->Get<CameraNoise>();
  noise->amplitudeGain = kQuake;
  AfterReal(kQuakeTime, [noise] { noise->amplitudeGain = 0; });
  ShowAndPlay(*kamehameFlashFX);
  mainPlayer->DOKamehamehaaaaaa();
  // The hero lets go of the charge, which would then end with the scene.
  prepareProjectile->Object().SetParent(Object());
  SetShown(chargeAura, false);
  sfxPlayer->Play("Beam" + std::to_string(CosmeticRandom().Int(1, kBeamSounds + 1)));

  co_await Seconds(kToMuzzle);
  ShowAndPlay(*kamehameMuzzleFX);
  co_await Seconds(kToExplosion);
  ShowAndPlay(*kamehameExplosionFX);
  co_await Seconds(kToBeam);
  SetShown(noveProjectile, true);
  // Fire comes straight after the projectile is shown. If its OnStart has yet to run, it finds
  // isFlying set and does not reset the shot.
  noveProjectile->Fire(power);
  co_await Seconds(kToSpeedLines);
  ShowAndPlay(*fxSpeed);
}

void MiniGameManager::OnProjectileStop() {
  constexpr float kBlendAtRest = 0.5f, kResultDelay = 2;
  static constexpr int kStars = 0;
  camBrain->defaultBlendTime = kBlendAtRest;
  fxSpeed->Stop();
  SetShown(fxSpeed, false);
  // The coins are booked at once, so they do not depend on the result view, which opens two
  // seconds later.
  BookMiniGame(totalReward);
  AfterReal(kResultDelay, [this] {
    ViewManager::Ins()->ShowWithParams("Result", {true, totalReward, kStars});
  });
}

void MiniGameManager::Sleep() {
  mainPlayer = {};
  Object().SetActive(false);
}

float MiniGameManager::GetMaxTimeFly() const {
  constexpr float kShareOfDamage = 0.75f;
  const std::int64_t damage = GameConfig::Ins().GetDameAtLevel(UserSaveData::Ins()->currentPowerLevel);
  // With the default unit of 0.35, a damage of 100 gives 0.35 * 100 * 0.75 = 26.25.
  return timeFlyUnit * static_cast<float>(damage) * kShareOfDamage;
}

}  // namespace edgewise
