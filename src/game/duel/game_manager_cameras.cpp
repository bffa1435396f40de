#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "game/duel/game_manager.h"
#include "game/duel/monster_framing.h"
#include "game/duel_hud.h"
#include "game/fighter/player.h"

namespace edgewise {
namespace {

constexpr float kCurtainTime = 1;

/// Makes the camera the live one, on that fighter.
void ShowFighter(VirtualCamera& camera, const Player& fighter) {
  camera.follow = camera.lookAt = fighter.Object();
  camera.Object().SetActive(true);
}

}  // namespace

// The fighters have just been put elsewhere, so the new level opens with a cut.
void GameManager::SetUpCameras() {
  for (const Ref<MonsterFraming>& framing : world->GetAllInChildren<MonsterFraming>(Inactive::Include)) {
    framing->SetForMonster(Enemy()->isMonsterBoss);
  }
  for (std::size_t slot = 0; slot < camera.size(); ++slot) {
    initCameraOffset[slot] = camera[slot]->followOffset.x;
    camera[slot]->Snap();
  }
  HideVictoryCameras();
  ShowReviveCamera(false);
  camBoss->Object().SetActive(false);
  camBrain->Cut();
}

void GameManager::FocusCam(PlayerPos pos) {
  if (currentCam == camera[Slot(pos)]) return;
  currentCam = camera[Slot(IsMiniGameLevel() ? PlayerPos::Player2 : pos)];
  SceneObject& object = currentCam->Object();
  object.SetActive(false);
  Vec3 position = object.Position();
  position.x = Fighter(pos)->Object().Position().x + initCameraOffset[Slot(pos)];
  object.SetPosition(position);
  object.SetActive(CameraInUse == kDuelCameras);
}

Routine GameManager::WaitForBlend() {
  ResetAllFieldOfBattleScene();
  while (camBrain->IsBlending()) co_await EndOfFrame();
}

void GameManager::FocusWinner(bool isWin) {
  if (isWin || IsMiniGameLevel()) return ShowFighter(*camVictory, *Hero());
  ShowFighter(*camVictory2, *Enemy());
}

void GameManager::HideVictoryCameras() {
  camVictory->Object().SetActive(false);
  camVictory2->Object().SetActive(false);
}

// It stands on the lane and looks along it at the hero, through the opponent, who is therefore left out of
// the picture. It comes to the hero's depth and turns after him, but keeps its place along the lane.
void GameManager::ShowReviveCamera(bool isShow) {
  mainCamera->cullingMask = isShow ? layerIgnoreLoseBoss : layerNormal;
  SceneObject& shot = camLoseBoss->Object();
  if (!isShow) return shot.SetActive(false);
  Vec3 position = shot.Position();
  position.z = Hero()->Object().Position().z;
  shot.SetPosition(position);
  camLoseBoss->lookAt = Hero()->Object();
  shot.SetActive(true);
}

bool GameManager::IsPlayerVisisble(const SceneObject& object) {
  ResetAllFieldOfBattleScene();
  return mainCamera->FrustumPlanes().Contains(object.Position());
}

void GameManager::ShakeCamera(float strength, float duration) {
  if (!currentCam) return;
  shakeEnd_.Complete();
  channelPerlin = currentCam->Get<CameraNoise>();
  channelPerlin->amplitudeGain = strength;
  shakeEnd_ = AfterReal(duration, [this] { channelPerlin->amplitudeGain = 0; });
}

void GameManager::ViewBoss() {
  KillTweens(transitionBoss->Object());
  transitionBoss->color = kBlack;
  transitionBoss->Object().SetActive(true);
  camBoss->Object().SetActive(false);
  // Forgotten as well, or a later FocusCam on it would leave it switched off.
  if (currentCam) std::exchange(currentCam, {})->Object().SetActive(false);
  review_.Stop();
  review_ = StartRoutine(ReviewBoss());
}

Routine GameManager::ReviewBoss() {
  ShowFighter(*camBoss, *Enemy());
  while (!DuelHud::Find()) co_await EndOfFrame();
  DuelHud::Find()->ShowChallenge();
  FadeTo(*transitionBoss, 0, kCurtainTime).OnComplete(this, [this] {
    transitionBoss->Object().SetActive(false);
  });
  co_await Seconds(kCurtainTime);
  co_await WaitForBlend();
  Enemy()->ReviewBoss([this] {
    camBoss->Object().SetActive(false);
    SwitchGameState(GameState::GoToNextLevel);
  });
}

void GameManager::ResetAllFieldOfBattleScene() {
  if (!mainCamera) mainCamera = Camera::Main();
  if (!camBrain) camBrain = mainCamera->Get<CameraBrain>();
}

}  // namespace edgewise
