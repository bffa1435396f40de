/*
 * Turns the beam's touches into coins, shakes and sounds. A rock pays at once, while a planet
 * starts a burn: OnHitPlanet plans its length and coins, PayForBurning hands out part of them at
 * intervals, and the routine BurnPlanet waits for the end, breaks or cools the planet and pays the
 * rest. Both ways of paying a burn go through PayFromBurn, which keeps currentRewardCount from
 * passing totalRewardOnHitPLanet. Coins from rocks and planets leave by the same event,
 * onHitAsteriod.
 */
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "game/effects/hit_fx_manager.h"
#include "game/effects/utility_handler.h"
#include "game/game_event.h"
#include "minigames/beam/asteroid_field.h"
#include "minigames/beam/beam_rules.h"
#include "minigames/beam/nova_projectile.h"
#include "minigames/beam/planet_look.h"
#include "minigames/beam/planets.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

// A touch is reported a step late, so one may still arrive after the coins have been booked.
void NovaProjectile::OnHitAsteriod(std::int64_t dame, Vec3 pos) {
  constexpr float kShakeTime = 0.5f, kShake = 3, kChainInterval = 5;
  if (!isFlying) return;
  sfxPlayerHit->Play("Click");
  HitFxManager::Ins()->ShowHitAsteroidFx(dame, pos);
  DoShake(kShakeTime, kShake, 1);
  // LayAsteroidChain resets the clock that is read here, so touches in quick succession do not
  // each lay a chain. With a chain laid at 12, a touch at 16 lays none and one at 18 does.
  if (Time::Now() - lastTimeCreateComboChain > kChainInterval) LayAsteroidChain();
  GameEvent::Ins()->onHitAsteriod(pos, Random().Int(minCoinAsteroid, maxCoinAsteroid));
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::KAME_HIT);
}

void NovaProjectile::LayAsteroidChain() {
  constexpr int kShortest = 10, kLongest = 30;
  constexpr float kSpacing = 7, kScatter = 2;
  // The old chain goes first, because the list is about to be filled with the new one and only
  // listed rocks can be hidden or tinted later.
  HideAsteroidChain();
  lastTimeCreateComboChain = static_cast<float>(Time::Now());
  const Bounds front = forwardCollider->WorldBounds();
  // Points from the middle of the front collider's box to its far corner, cut to 7 units. Link 1
  // is therefore centred 7 units beyond that corner and link 10 is centred 70 units beyond it.
  const Vec3 step = Normalized(front.max - front.Center()) * kSpacing;
  const int count = Random().Int(kShortest, kLongest);
  for (int link = 1; link <= count; ++link) {
    // The reference is to the rock itself and not to the list's element, so it stays good when the
    // list grows.
    SceneObject& rock = *lastComboAsteriod.emplace_back(AsteriolPoolManager::Ins()->GetAFreeAsteriod());
    rock.name = "FreeAsteroid";
    asteroid::Tint(rock, AsteroidPartManager::Ins()->currentColor);
    asteroid::ShowWithin(rock,
                         Bounds::Around(front.max + step * static_cast<float>(link), Vec3(2 * kScatter)));
  }
}

void NovaProjectile::HideAsteroidChain() {
  // The exchange empties the list before the first rock is hidden, so a later call cannot hide
  // rocks that the pool has since given out again.
  for (const Ref<SceneObject>& rock : std::exchange(lastComboAsteriod, {})) rock->SetActive(false);
}

void NovaProjectile::OnHitPlanet(float /*hitTime*/, SceneObject& planet) {
  constexpr float kQuake = 10, kQuakeFrequency = 0.2f;
  if (!isFlying) return;
  const GameConfig& config = GameConfig::Ins();
  ++planetHittedIndex;
  const float powerLeft = mFlytime - eslapedMoving;
  const beam_rules::Burn burn = beam_rules::PlanBurn(
      currentHitTimeEachPlanet, powerLeft,
      config.GetReward(std::min(config.maximumPlanet, planetHittedIndex), currentMiniGameLevel));
  currentHitTime = burn.seconds;
  totalRewardOnHitPLanet = burn.coins;
  dps = burn.coinsPerPayment;
  // A new burn starts its counts from zero. These fields must be set before the routine starts,
  // since it takes its length from currentHitTime and its final payment from the totals.
  eslapedHitTime = eslapedHitPlanet = 0;
  currentRewardCount = 0;
  isHitPlanet = true;
  isPendingHitPlanet = false;

  sfxPlayerMove->audioSource->Pause();
  SetShown(beamHitPlanetFXRoot, true);
  beamHitPlanetFXRoot->Restart();
  DoShake(burn.seconds, kQuake, kQuakeFrequency);
  // The planet breaks only if the flight time left covers the whole burn and the level's rules
  // allow it. With 10 seconds of flight and 7 gone, a burn of 3 can still break it and one of 4
  // cannot.
  StartRoutine(BurnPlanet(planet, powerLeft >= burn.seconds &&
                                      config.IsCanDestroyPlanet(planetHittedIndex, currentMiniGameLevel)));
}

void NovaProjectile::PayForBurning() {
  eslapedHitTime += Time::Delta();
  eslapedHitPlanet += Time::Delta();
  // The tolerance lets a sum of steps that rounding leaves just short count as a full interval.
  // Nothing is paid while a planet is breaking up; BurnPlanet settles that part.
  if (eslapedHitPlanet < beam_rules::kPaymentInterval - Time::kTolerance || isPendingHitPlanet) return;
  sfxPlayerHit->Play("HitPlanet");
  eslapedHitPlanet = 0;
  PayFromBurn(DrawPayment());
}

std::int64_t NovaProjectile::DrawPayment() const {
  constexpr int kTrickle = 5;
  // The random part is added only to a planned payment. A plan of zero, or a sum that is not
  // positive, falls through to a small random trickle, so that the burn still shows coins.
  const std::int64_t coins = dps == 0 ? 0 : dps + Random().Int(minCoinPlanet, maxCoinPlanet);
  return coins > 0 ? coins : Random().Int(1, kTrickle);
}

// Never more than the burn has left.
void NovaProjectile::PayFromBurn(std::int64_t coins) {
  // With 100 planned and 90 paid, a payment of 15 is cut to 10, and the next one finds nothing
  // left and sends no event.
  coins = std::min(coins, totalRewardOnHitPLanet - currentRewardCount);
  if (coins <= 0) return;
  currentRewardCount += coins;
  GameEvent::Ins()->onHitAsteriod(Head().Position(), coins);
}

// The planet is taken by value because the caller's argument becomes a temporary, and a reference
// to it would dangle after the first wait.
Routine NovaProjectile::BurnPlanet(Ref<SceneObject> planet, bool canDestroy) {
  const Ref<PlanetLook> look = planet->Get<PlanetLook>();
  look->Heat(currentHitTime);
  co_await RealSeconds(currentHitTime);
  LeavePlanet();
  if (canDestroy) {
    look->Shatter();
    co_await DestroyPlanet(planet);
  } else {
    look->Cool();
    isCanFly = false;
  }
  isHitPlanet = false;
  // Asks for the full sum and relies on the cut in PayFromBurn, so exactly the unpaid remainder
  // goes out, whatever the random payments came to.
  PayFromBurn(totalRewardOnHitPLanet);
  GameEvent::Ins()->onHaptic(canDestroy ? HAPTIC_EVENT::KAME_PLANET_EXPLODE : HAPTIC_EVENT::KAME_HIT);
}

void NovaProjectile::LeavePlanet() {
  constexpr float kSettleTime = 0.02f;
  DoShake(kSettleTime, 0, 1);
  SetShown(beamHitPlanetFXRoot, false);
}

Routine NovaProjectile::DestroyPlanet(Ref<SceneObject> planet) {
  constexpr float kSlowMotion = 0.2f, kSlowMotionTime = 2;
  constexpr float kCollapsed = 0.7f, kSwollen = 1.7f, kScaleTime = 1, kBlastAhead = 3;
  // Holds back the interval payments during the slow motion; the next planet's hit clears it.
  isPendingHitPlanet = true;
  Time::SetScale(kSlowMotion);
  Sequence(planet)
      .Append(ScaleTo(*planet, kCollapsed, kScaleTime))
      .Append(ScaleTo(*planet, kSwollen, kScaleTime));
  sfxPlayerHit->Play("DestroyPlanet");
  HitFxManager::Ins()->ShowBreakPlanetFx(Object().Position() + myWayDir * kBlastAhead);
  // Counted in real time, so the slowed clock does not stretch the two seconds. The scale goes
  // back to 1 before the burn's last payment.
  co_await RealSeconds(kSlowMotionTime);
  Time::SetScale(1);
  planet->SetActive(false);
  ChangeSkyColor();
}

void NovaProjectile::ChangeSkyColor() {
  AsteroidPartManager& field = *AsteroidPartManager::Ins();
  skyBox->SetColor("_Tint", CosmeticRandom().Pick(UtilityHandler::topColorDesign));
  field.ChangeColor(CosmeticRandom().Pick(UtilityHandler::topColorDesign));
  // The current chain is tinted again so that it matches the new colour, which later chains also
  // take from the field.
  for (const Ref<SceneObject>& rock : lastComboAsteriod) asteroid::Tint(*rock, field.currentColor);
}

void NovaProjectile::CreatePlanetOnMyWay() {
  constexpr float kAhead = 600, kStartScale = 3, kGrowTime = 0.5f;
  SceneObject& planet = PlanetPoolManager::Ins()->GetNextPlanet().Object();
  planet.SetPosition(Object().Position() + myWayDir * kAhead);
  // Must follow GetNextPlanet, which sets the full scale: the planet is put back to 3 here and
  // then bounces up to 5.
  planet.SetLocalScale(kStartScale);
  ScaleTo(planet, PlanetPoolManager::kPlanetScale, kGrowTime).SetEase(Ease::OutBounce);
}

}  // namespace edgewise
