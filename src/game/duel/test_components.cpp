/*
 * Drives the test scenes: an arrow and the power bar started and stopped together, two fighters
 * armed on start, and a dummy that counts its hits. The arrow keeps itself going, since each
 * finished run starts the next.
 */
#include "game/duel/test_components.h"

#include "engine/input/input.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/duel/power_bar.h"
#include "game/fighter/player.h"

namespace edgewise {
namespace {

/// All dummies count together.
struct DummyHits {
  int count = 0;
};

}  // namespace

EDGEWISE_COMPONENT(NewControl, ActiveBar, OnTap)
EDGEWISE_COMPONENT(TestControl, ONTap, ACtive)
EDGEWISE_COMPONENT(TestFXManager)
EDGEWISE_COMPONENT(SwordCharacter)
EDGEWISE_COMPONENT(ZororoCharacter)
EDGEWISE_COMPONENT(Enemy)
EDGEWISE_COMPONENT(CheatBtn)
EDGEWISE_COMPONENT(SlashFxManager)
EDGEWISE_COMPONENT(WinLosePanel)

void NewControl::ActiveBar() {
  // Ends the run in progress, so that a repeated call does not leave two tweens pulling at the
  // arrow.
  KillTweens(arrow);
  LocalMoveTo(*arrow, (dir == 1 ? firstAnchor : secAnchor)->LocalPosition(), speed)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        // Any value but 1 heads for the second anchor, so from the default 0 the arrow goes there
        // first, then turns to 1 and the first anchor.
        dir = dir == 1 ? -1 : 1;
        ActiveBar();
      });
}

void TestControl::OnStart() {
  powerBar->ActiveTest();
  newControl->ActiveBar();
}

void TestControl::ONTap() {
  powerBar->OnTapTest();
  newControl->OnTap();
}

void TestControl::ACtive() {
  powerBar->Active(0);
  newControl->ActiveBar();
}

void TestFXManager::OnStart() {
  constexpr int kPowerLevel = 1, kHealthLevel = 10;
  const GameConfig& config = GameConfig::Ins();
  for (const Ref<Player>& player : {player1, player2}) {
    player->SetUpProfile(kPowerLevel, kHealthLevel);
    player->LoadWeapon(*config.FindWeapon(WEAPON_TYPE::ZORORO), *config.FindWeapon(WEAPON_TYPE::SHIELD),
                       true);
  }
}

// Every hit counts, but only two clips can bring the dummy down: after three hits of any kind a
// "GetHit_Right" kills it, and after four a "Damage_01" makes it fall. Either one starts the count
// again from zero.
void SwordCharacter::GetHit(const std::string& clip, int /*index*/) {
  constexpr int kHitsToDie = 4, kHitsToFall = 5;
  int& hits = Engine::Local<DummyHits>().count;
  ++hits;
  const bool dies = clip == "GetHit_Right" && hits >= kHitsToDie;
  const bool falls = clip == "Damage_01" && hits >= kHitsToFall;
  if (!dies && !falls) return Play(clip);
  hits = 0;
  Play(dies ? "Dead_1" : "R_Falling_Back_Down");
}

void SwordCharacter::OnUpdate() {
  if (Input::WasKeyPressed("Escape")) Play("FightIdle");
}

void SwordCharacter::Play(const std::string& state) {
  constexpr float kFade = 0.1f;
  Object().GetInChildren<Animator>()->CrossFade(state, kFade);
}

}  // namespace edgewise
