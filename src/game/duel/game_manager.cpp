/*
 * Starts the game and ties the duel's events to their handlers. OnCreate applies the saved sound
 * and haptic switches, OnStart subscribes to scene changes, and the first load that finds `world`
 * active runs StartGame. From there the save record sets the hero's model and skin, the listeners
 * are added, sums still owed are paid and the first level begins.
 */
#include "game/duel/game_manager.h"

#include "core/audio/music_controller.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "game/config/level_rules.h"
#include "game/duel/power_bar.h"
#include "game/duel/test_components.h"
#include "game/duel/weapon_stages.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "game/wheel_prize.h"

namespace edgewise {

EDGEWISE_COMPONENT(GameManager)

void GameManager::OnCreate() {
  SingletonMono::OnCreate();
  DuelHost::Install(this, *this);
  const UserSaveData& save = *UserSaveData::Ins();
  MusicController::Ins()->SetMusicOn(save.isMusicStatus);
  MusicController::Ins()->SetSfxOn(save.isSoundStatus);
  HapticManager::Ins()->IsHapticAvailable = save.isVirateStatus;
}

void GameManager::OnStart() {
  ListenForServices();
  Scene::Current().onActiveSceneChanged.Add(this, &GameManager::OnSceneChanged);
  Scene::Current().onSceneLoaded.Add(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnSceneChanged() {
  world->SetActive(Scene::Current().Name() == kBattleScene);
  // `currentLocationObject` may still be empty on the first entry, before StartGame has reached
  // StartLevel.
  if (world->IsActive() && currentLocationObject) ApplyEnvironment();
}

void GameManager::OnSceneLoaded() {
  // The order of the two tests matters: a load outside the battle scene must not set
  // `hasStarted_`, or the game would not start on reaching it.
  if (world->IsActive() && !std::exchange(hasStarted_, true)) StartGame();
}

void GameManager::StartGame() {
  UserSaveData& save = *UserSaveData::Ins();
  if (save.keysGacha < level_rules::kKeysForChests) save.chestOpened = 0;
  powerBar->Cancel();
  currentUserSkinIndex = save.mainPlayerSkinIndex;
  currentUserModelIndex = save.mainPlayerModelIndex;
  // Listening comes before the payments and StartLevel, so that events raised by them find their
  // handlers.
  ListenToDuel();
  ListenToDeveloper();
  CreditUnclaimedCoins();
  wheel_prize::PayLeftOver();
  MusicController::Ins()->PlayMenuMusic();
  StartLevel(true);
  GameEvent::Ins()->onShowBannerAds();
}

void GameManager::ListenToDuel() {
  GameEvent& hub = *GameEvent::Ins();
  hub.onPowerUp.Add(this, &GameManager::PowerUpMainChar);
  hub.onBlockActive.Assign(this, &GameManager::ActiveBlockMainChar);
  // Asks for the hero when the event fires, not now, so one that has been replaced since is not
  // the one to get the HP.
  hub.onPlayerOneAddHP.Add(this, [this](std::int64_t hp) { Hero()->Add20HP(hp); });
  hub.onWin.Add(this, &GameManager::OnWin);
  hub.onLose.Add(this, &GameManager::OnLose);
  hub.onUpdateHP.Add(this, &GameManager::OnUpgradeHP);
  hub.onUpdatePower.Add(this, &GameManager::OnUpgradePower);
  hub.onFocusWinner.Add(this, &GameManager::FocusWinner);
  hub.onPlayerCombo.Add(this, [this](float percent, int totalHit) {
    lastPlayerPower = percent;
    lastPlayerTotalHit = totalHit;
  });
  powerBar->onRelease.Add(this, &GameManager::GoWithCombo);
}

}  // namespace edgewise
