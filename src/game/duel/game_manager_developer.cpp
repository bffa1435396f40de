/*
 * Gives a developer two tools: a switch between the duel, side and circling views, and a jump to a
 * chosen level. Requests arrive through the event hub and the cheat panels. The chosen view stays
 * in CameraInUse, which FocusCam reads too, so a change of turn does not switch a duel camera on
 * over it. A jump writes the level to the save data and then takes the ordinary path through
 * StartLevel.
 */
#include "core/developer/cheat_panel.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/effects/key_gacha_pool.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

constexpr float kBarSideShift = 0.66f;
constexpr float kFighterRadius = 2;

// The sweep runs from -180 to 180 degrees in ten seconds. Both ends are the same heading, so the
// loop shows no seam.
Tween Circle(VirtualCamera& camera) {
  constexpr int kHalfTurn = 180;
  constexpr float kSecondsPerTurn = 10;
  const Ref<OrbitalBody> orbit = camera.Get<OrbitalBody>();
  // In whole degrees.
  return TweenValue(orbit, -kHalfTurn, kHalfTurn, kSecondsPerTurn,
                    [orbit](int bias) { orbit->headingBias = static_cast<float>(bias); })
      .SetEase(Ease::Linear)
      .SetLoops(kLoopForever)
      .RealTime();
}

}  // namespace

void GameManager::ListenToDeveloper() {
  GameEvent& hub = *GameEvent::Ins();
  hub.onChangeCam.Add(this, &GameManager::ChangeCam);
  hub.onReloadCamTarget.Add(this, &GameManager::ReloadCamTarget);
  for (const Ref<CheatLevelStageBtn>& panel : Scene::FindAll<CheatLevelStageBtn>(Inactive::Include)) {
    panel->onChangeCam.Append(hub.onChangeCam);
    panel->onApply.Add(this, &GameManager::JumpToLevel);
  }
}

void GameManager::ChangeCam() {
  if (!currentActiveTurnPlayer) return;
  const Player& target = *currentActiveTurnPlayer->targetEnemy;
  // Steps 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. The three switches below then leave one
  // view on.
  CameraInUse = (CameraInUse + 1) % kCameraModes;
  camera[Slot(target.GetPlayerPos())]->Object().SetActive(CameraInUse == kDuelCameras);
  landscapeCamera->Object().SetActive(CameraInUse == kSideCamera);
  rotateCamera->Object().SetActive(CameraInUse == kCirclingCamera);

  powerBar->OnChangeShader(CameraInUse == kSideCamera);
  if (CameraInUse == kSideCamera) {
    Vec3 position = powerBar->Object().LocalPosition();
    position.x = target.Object().Position().x + kBarSideShift;
    powerBar->Object().SetLocalPosition(position);
  }
  using platform::Orientation;
  Engine::Current().Platform().window->SetOrientation(CameraInUse == kDuelCameras ? Orientation::Portrait
                                                                                  : Orientation::Landscape);
  // The circling tween loops forever, so it has to be killed before its handle is overwritten.
  RotateCamTween.Kill();
  RotateCamTween = CameraInUse == kCirclingCamera ? Circle(*rotateCamera) : Tween();
  GameEvent::Ins()->onChangeCamDone();
}

void GameManager::ReloadCamTarget() {
  // Emptied first, since the group may still hold fighters of the last level. An empty slot is
  // passed over.
  playerCamGroup->targets.clear();
  for (const Ref<Player>& fighter : currentPlayer) {
    if (fighter) playerCamGroup->AddMember(fighter->Object(), 1, kFighterRadius);
  }
}

void GameManager::JumpToLevel(int level) {
  if (!world->IsActive()) return;
  // Must come before StartLevel, which takes the level from the save data.
  UserSaveData::Ins()->currentLevel = level;
  KeyGachaPool::Ins()->ResetPool();
  if (skinCamera) skinCamera->Hide();
  StartLevel(false);
}

}  // namespace edgewise
