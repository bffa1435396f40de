/*
 * Carries the duel from state to state and sets up each turn. ActiveTurn picks the fighter, and
 * the Upgrade state then waits for the camera before it puts the power bar over that fighter's
 * target, so a turn must be active before the bar is placed.
 */
#include "engine/camera/virtual_camera.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/fighter/player.h"

namespace edgewise {
namespace {

/// Seconds: for a blend to begin, for the eye to settle after it, and from the prompt to the bar.
constexpr float kBlendLead = 0.02f, kSettleTime = 0.2f, kPromptLead = 0.1f;
constexpr float kBarHeight = 2;
/// In the developer's side view the bar stands between the fighters.
constexpr float kBarSideShift = 0.68f;

}  // namespace

// The state is stored first, so whatever the action sets off already sees the new one.
void GameManager::SwitchGameState(GameState state) {
  currentState = state;
  switch (state) {
    case GameState::GoToNextLevel: return Hero()->GoToNextLevel();
    case GameState::Upgrade: FocusCam(PlayerPos::Player2); return ShowPowerBar();
    // Entering the fight is itself the tap. The bar ignores it if its cursor is not running.
    case GameState::Fight: return powerBar->OnTap();
    case GameState::ReviewBoss: return Enemy()->GoToNextLevel();
    case GameState::EndFight: return;
  }
}

void GameManager::ActiveTurn(PlayerPos pos) {
  if (currentCam) {
    currentCam->Object().SetActive(false);
    // Comes back on only with the duel cameras; with others in use it stays off.
    currentCam->Object().SetActive(CameraInUse == kDuelCameras);
  }
  currentActiveTurnPlayer = Fighter(pos);
  currentActiveTurnPlayer->ActiveTurn();
  if (pos == PlayerPos::Player2) GameEvent::Ins()->onFocusTheir();
  ++currentRound;
}

void GameManager::ShowPowerBar() {
  // Drops a wait still under way, so the bar is activated once.
  waitForCam_.Stop();
  waitForCam_ = StartRoutine(WaitForCam());
}

// Besides the blend itself this takes 0.02 + 0.2 + 0.1 = 0.32 seconds. Without the first pause the
// blend might not have begun, and there would be nothing to wait for.
Routine GameManager::WaitForCam() {
  co_await Seconds(kBlendLead);
  co_await WaitForBlend();
  co_await Seconds(kSettleTime);
  GameEvent::Ins()->onFocusMe();
  co_await Seconds(kPromptLead);
  PlacePowerBar();
  powerBar->Active(0);
}

void GameManager::PlacePowerBar() {
  const Player& target = *currentActiveTurnPlayer->targetEnemy;
  // A target at (3, 0, 1) gets the bar at (3, 2, 1), or at (3.68, 2, 1) in the side view.
  const Vec3 offset{CameraInUse == kSideCamera ? kBarSideShift : 0, kBarHeight, 0};
  powerBar->Object().SetPosition(target.Object().Position() + offset);
}

void GameManager::GoWithCombo(std::int64_t dame, int comboCount) {
  isFirstHit = false;
  currentActiveTurnPlayer->DoCombo(dame, comboCount);
}

void GameManager::ShowHitComboCount(int hitCount) {
  if (comboTextFx) hitCount == 1 ? comboTextFx->FirstHit() : comboTextFx->ShowHitCount(hitCount);
}

bool GameManager::IsPlayerAtMaxHP(PlayerPos pos) const {
  return Fighter(pos)->IsMaxHP();
}

void GameManager::PowerUpMainChar() {
  Hero()->PowerUp();
}

void GameManager::ActiveBlockMainChar() {
  Hero()->BlockDameActive();
}

void GameManager::OnUpgradePower(int level) {
  Hero()->UpgradePower(level);
}

void GameManager::OnUpgradeHP(int level) {
  Hero()->UpgradeHP(level);
}

}  // namespace edgewise
