/*
 * Changes how the hero looks and what it carries, and shows the previews of skins, models and
 * weapons. Unlocking writes to the save data first, and the hero follows later or at once: a new
 * skin waits for UpdateHero at the next level, while a new model is built on the spot by
 * LoadNewMainPlayer. The preview calls pass straight to the skin stage, the review cameras and the
 * unlock portal.
 */
#include "game/duel/fighter_builder.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/duel/weapon_stages.h"
#include "game/effects/key_gacha_pool.h"
#include "game/user_save_data.h"
#include "platform/log.h"

namespace edgewise {
namespace {

/// A new skin or model makes the hero stronger too.
void RaiseHeroLevels(UserSaveData& save) {
  // Changes only the data in memory; the callers save it together with the unlocked look.
  ++save.currentPowerLevel;
  ++save.currentMaxHpLevel;
}

}  // namespace

bool GameManager::IsNextSkinAvaible() const {
  // With five skins, index 3 still has a next one (4 < 5), but index 4 has none.
  return UserSaveData::Ins()->mainPlayerSkinIndex + 1 < fighter_builder::SkinCount();
}

bool GameManager::IsNextModelAvaible() const {
  return UserSaveData::Ins()->mainPlayerModelIndex + 1 < fighter_builder::ModelCount();
}

Asset<Texture> GameManager::GetMainPlayerSkin(int skinIndex) const {
  return fighter_builder::HeroSkin(skinIndex);
}

void GameManager::ShowNextSkin(bool isShow) {
  isShow ? skinCamera->ShowSkin() : skinCamera->Hide();
}

void GameManager::ShowCurrentSkin() {
  skinCamera->ShowSkinDoneAfter();
}

void GameManager::ShowNextModel(bool isShow) {
  isShow ? skinCamera->ShowModel() : skinCamera->Hide();
}

void GameManager::EvolDone() {
  skinCamera->EvolDone();
}

void GameManager::UnlockNextSkin() {
  UserSaveData& save = *UserSaveData::Ins();
  // The hero takes the offered skin and the offer moves on: with 3 on offer, 3 is worn and 4 comes
  // next.
  save.mainPlayerSkinIndex = save.nextPlayerSkinIndex++;
  RaiseHeroLevels(save);
  save.Save();
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::UNLOCK_SKIN);
}

void GameManager::RevertSkin() {
  UserSaveData& save = *UserSaveData::Ins();
  // The declined skin is passed over, while the worn skin and the hero's levels stay as they are.
  ++save.nextPlayerSkinIndex;
  save.Save();
}

void GameManager::UnlockNextModel() {
  UserSaveData& save = *UserSaveData::Ins();
  ++save.mainPlayerModelIndex;
  RaiseHeroLevels(save);
  log::Error("Unlocked currentPowerLevel: {} currentMaxHpLevel: {}", save.currentPowerLevel,
             save.currentMaxHpLevel);
  save.lastEvolutionLevel = save.currentLevel;
  save.Save();
  LoadNewMainPlayer();
}

void GameManager::LoadNewMainPlayer() {
  const UserSaveData& save = *UserSaveData::Ins();
  // Read before RemovePlayer empties the slot. Without a hero the new one starts at the origin.
  const Vec3 position = Hero() ? Hero()->Object().Position() : Vec3(0);
  RemovePlayer(PlayerPos::Player1);
  // An index past the end is held to the last model: with four models, a saved 6 builds model 3.
  BuildHero(std::min(save.mainPlayerModelIndex, fighter_builder::ModelCount() - 1), save.mainPlayerSkinIndex);
  Player& hero = *Hero();
  hero.Object().SetPosition(position);
  hero.SetUpProfile(save.currentPowerLevel, save.currentMaxHpLevel);
  // The new hero has not been given the level's key yet. It gets the current one, so no second key
  // is drawn from the pool.
  if (isHaveKeyAtLevel) hero.SetUpKey(true, KeyGachaPool::Ins()->CurrentKey());
  if (!Enemy()) return;
  FaceEachOther();
  currentActiveTurnPlayer = hero;
  // After a result the hero is only replaced. During a duel it also gets the turn and the power
  // bar, whoever was to move.
  if (currentState == GameState::EndFight) return;
  hero.ActiveTurn();
  PlacePowerBar();
  powerBar->Object().SetActive(true);
}

void GameManager::RemoveWeaponMainPlayer() {
  if (Hero()) Hero()->RemoveWeapon();
}

void GameManager::LoadWeaponMainPlayer() {
  if (Hero()) fighter_builder::EquipHero(*Hero());
}

void GameManager::ShowReviewWeapon(bool isShow, Ref<SceneObject> model) {
  cameraReviewWeapon->Object().SetActive(isShow);
  cameraReviewWeapon->InitReviewWeapon(model);
}

void GameManager::ShowReviewShield(bool isShow, Ref<SceneObject> model) {
  cameraReviewShield->Object().SetActive(isShow);
  cameraReviewShield->InitReviewShieldWeapon(model);
}

// Tinted before it shows, since the portal starts with particles in the air.
void GameManager::ShowUnlockWeapon(bool isShow) {
  unlockWeapon->LoadNextWeapon();
  unlockWeapon->Object().SetActive(isShow);
  if (isShow) unlockWeapon->Show();
}

void GameManager::ShowUnlockShileWeapon(bool isShow) {
  unlockWeapon->LoadNextShield();
  unlockWeapon->Object().SetActive(isShow);
  if (isShow) unlockWeapon->ShowShield();
}

}  // namespace edgewise
