/*
 * Turns the saved level number into a running duel, or into the fruit scene when the config says
 * so. StartLevel replaces the build in progress with a LoadMap routine, which drops the old duel,
 * changes the location if needed, and then builds and begins the level. The hero and the location
 * are kept from level to level while they still fit, whereas the opponent is built anew for each
 * duel. The chest room can come before a first start, and the rest then waits in a callback. Most
 * steps read the save data directly, so it must be up to date before a build starts.
 */
#include <fmt/format.h>

#include "core/scenes/scene_loader.h"
#include "core/settings/global_setting.h"
#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"
#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/config/level_rules.h"
#include "game/duel/fighter_builder.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/duel_hud.h"
#include "game/effects/key_gacha_pool.h"
#include "game/user_save_data.h"
#include "services/backend/log_manager.h"

namespace edgewise {
namespace {

constexpr const char* kLoadingView = "Loading";
constexpr const char* kChestRoom = "Gacha";
constexpr const char* kFruitScene = "DarezFruit";
/// Between the fighters at the start of a level.
constexpr float kStartDistance = 4;

}  // namespace

bool GameManager::IsBossLevel() const {
  return level_rules::IsBossLevel(UserSaveData::Ins()->currentLevel);
}

// True for a challenge level, which is still a duel in this scene. The fruit level is another
// thing, tracked by isPLayingMiniGame.
bool GameManager::IsMiniGameLevel() const {
  return level_rules::IsChallengeLevel(UserSaveData::Ins()->currentLevel);
}

// Gathered on the first call and kept. The entries point into the config's own list, so that list
// must stay in place. With no finisher in it the result is empty, and the next call searches
// again.
const std::vector<const AnimData*>& GameManager::GetLastHitAnimList() {
  if (!lastHit.empty()) return lastHit;
  for (const AnimData& attack : GameConfig::Ins().animDataList) {
    if (attack.IsFinisher()) lastHit.push_back(&attack);
  }
  return lastHit;
}

void GameManager::StartLevel(bool isFirtStart) {
  // The last build may still be waiting inside LoadLocationRoutine; left alone, it would go on to
  // build a second duel.
  build_.Stop();
  build_ = StartRoutine(LoadMap(UserSaveData::Ins()->currentLevel, false, isFirtStart));
}

Routine GameManager::LoadMap(int level, bool /*loadNewLevel*/, bool isFirtStart) {
  const GameConfig& config = GameConfig::Ins();
  AbandonDuel();
  const int locationIndex = config.LocationIndexAt(level);
  // Only a change of location makes the routine wait here. When the location is kept, the build
  // runs on without a pause.
  if (locationIndex != currentLocationIndex || !currentLocationObject)
    co_await LoadLocationRoutine(locationIndex);

  currentLevelConfig = &config.LevelAt(level);
  isActiveDarezFruit = config.darezFruitConfig.isEnableDarezFruit;
  isPLayingMiniGame = config.IsFruitLevel(level);
  if (isPLayingMiniGame) {
    // The mini-game has a scene of its own; the level after it may stand elsewhere.
    KeepOnlyLocation(config.LocationIndexAt(level + 1));
    BeginMiniGame(isFirtStart);
  } else {
    BuildDuel();
    BeginDuel(isFirtStart);
  }
  // The target group still lists the fighters of the level before, so it is filled again once the
  // new ones stand.
  if (GlobalSetting::Ins().cheatEnabled) GameEvent::Ins()->onReloadCamTarget();
  LogManager::LogTimeLoadGame(static_cast<int>(Time::SinceStartup()), UserSaveData::Ins()->currentLevel);
}

// The developer's level picker can call for a new level at any moment of the last one.
void GameManager::AbandonDuel() {
  hasRevive = false;
  isFirstHit = true;
  isWon_ = false;
  waitForCam_.Stop();
  review_.Stop();
  powerBar->Cancel();
}

Routine GameManager::LoadLocationRoutine(int locationIndex) {
  if (currentLocationObject) currentLocationObject->Destroy();
  ViewManager::Ins()->Show(kLoadingView);
  // Set before ApplyEnvironment, which looks up the sky by this index.
  currentLocationIndex = locationIndex;
  KeepOnlyLocation(locationIndex);
  currentLocationObject = Instantiate(LocationModel(locationIndex), world);
  initStandPos = currentLocationObject->Find(LocationConfig::kStandPoint);
  ApplyEnvironment();
  co_await EndOfFrame();
  ViewManager::Ins()->HideView(kLoadingView);
}

SceneObject& GameManager::LocationModel(int locationIndex) {
  const LocationConfig& location = GameConfig::Ins().locationConfig[locationIndex];
  SceneObject& model = location.locationModel.Load();
  // Checked on the template, so that LoadLocationRoutine can count on finding the stand point in
  // the copy, where PlaceHero and BuildEnemy need it.
  if (!model.Find(LocationConfig::kStandPoint)) {
    throw ContentError(fmt::format("location \"{}\": the template {} has no child \"{}\"", location.name,
                                   location.locationModel.Name(), LocationConfig::kStandPoint));
  }
  return model;
}

// A location's model holds thousands of triangles: only the one in use is kept.
void GameManager::KeepOnlyLocation(int locationIndex) {
  const auto& locations = GameConfig::Ins().locationConfig;
  for (const LocationConfig& location : locations) {
    // Compared by template and not by index, since locations may share one. If locations 0 and 3
    // name the same template, keeping 3 must not unload it on account of 0.
    if (location.locationModel.Name() != locations[locationIndex].locationModel.Name())
      location.locationModel.Unload();
  }
}

void GameManager::ApplyEnvironment() {
  Environment& environment = Environment::Current();
  environment.sky = GameConfig::Ins().locationConfig[currentLocationIndex].skyboxMat;
  environment.sun = currentLocationObject->GetInChildren<Light>();
}

// The order matters: BuildEnemy needs the level's config, FaceEachOther and HandOutKey need both
// fighters seated, and SetUpCameras asks the opponent whether it is a monster and cuts to where
// the fighters now stand.
void GameManager::BuildDuel() {
  powerBar->SetupSpeed(currentLevelConfig->powerBarSpeed);
  ApplyEnvironment();
  RemovePlayer(PlayerPos::Player2);
  UpdateHero();
  PlaceHero();
  BuildEnemy();
  SetUpEnemyProfile();
  FaceEachOther();
  HandOutKey();
  SetUpCameras();
  currentActiveTurnPlayer = Hero();
}

void GameManager::UpdateHero() {
  const UserSaveData& save = *UserSaveData::Ins();
  // The exchange stores the saved index and yields the old one, so the test is true only when the
  // model has changed. The hero is then removed here and built again below.
  if (std::exchange(currentUserModelIndex, save.mainPlayerModelIndex) != save.mainPlayerModelIndex) {
    RemovePlayer(PlayerPos::Player1);
  }
  if (!Hero()) {
    if (currentUserModelIndex >= fighter_builder::ModelCount()) currentUserModelIndex = 0;
    // A new hero first gets the skin remembered from before; the next step changes it if the save
    // data names another.
    BuildHero(currentUserModelIndex, currentUserSkinIndex);
  }
  if (std::exchange(currentUserSkinIndex, save.mainPlayerSkinIndex) != save.mainPlayerSkinIndex) {
    Hero()->UpdateSkin(GetMainPlayerSkin(currentUserSkinIndex));
  }
}

void GameManager::BuildHero(int modelIndex, int skinIndex) {
  Seat(fighter_builder::CreateHero(modelIndex, skinIndex, world));
}

// Runs for a kept hero as well, which may have moved, turned or gained levels since the last duel.
void GameManager::PlaceHero() {
  const UserSaveData& save = *UserSaveData::Ins();
  Player& hero = *Hero();
  hero.SetPlayerPos(PlayerPos::Player1);
  hero.SetUpProfile(save.currentPowerLevel, save.currentMaxHpLevel);
  hero.Object().SetPosition(initStandPos->Position());
  hero.Object().SetLocalRotation(kNoRotation);
}

void GameManager::BuildEnemy() {
  Seat(fighter_builder::CreateOpponent(*GameConfig::Ins().FindPlayer(currentLevelConfig->refPlayerConfig),
                                       world));
  // The opponent stands four units from the hero, against the manager's right. With right along +x
  // and the stand point at x = 10, it starts at x = 6.
  originPosPlayer2 = initStandPos->Position() - Object().Right() * kStartDistance;
  Enemy()->Object().SetPosition(originPosPlayer2);
}

void GameManager::SetUpEnemyProfile() {
  const GameConfig& config = GameConfig::Ins();
  const UserSaveData& save = *UserSaveData::Ins();
  // The opponent's strength follows a level count of its own, which OnWin raises by a variable
  // step, and not the number of the level being played.
  enemyMaxHP = config.GetCompHpAtLevel(save.currentLevelEnemy);
  enemyMaxDame = config.GetCompDameAtLevel(save.currentLevelEnemy);
  Enemy()->SetUpProfile(enemyMaxDame, enemyMaxHP);

  log::Error("---------------------------- InFo Attribute ----------------------------");
  log::Error("Old Level: {} [Hp: {} maxDame: {}]", save.currentLevel,
             config.GetCompHpAtLevel(save.currentLevel), config.GetCompDameAtLevel(save.currentLevel));
  log::Error("Real Level: {}[ Hp: {} maxdame: {}]", save.currentLevelEnemy, enemyMaxHP, enemyMaxDame);
  log::Error("---------------------------- END ----------------------------");
}

// The slot comes from the fighter's own position, so that must be set before the call. This is the
// counterpart of RemovePlayer, which switches the portrait camera off and takes it back.
void GameManager::Seat(Player& fighter) {
  const std::size_t slot = Slot(fighter.GetPlayerPos());
  currentPlayer[slot] = fighter;
  camera[slot]->follow = camera[slot]->lookAt = fighter.cameraFocus;
  fighter.SetUpDynamicAvatarCamera(*dynamicAvatarTexturing[slot]);
  dynamicAvatarTexturing[slot]->Object().SetActive(true);
}

void GameManager::RemovePlayer(PlayerPos pos) {
  // The portrait's camera rides on the fighter's head, and must not go with it.
  SceneObject& faceCamera = dynamicAvatarTexturing[Slot(pos)]->Object();
  faceCamera.SetActive(false);
  faceCamera.SetParent(world, Keep::Local);
  // The slot is emptied before the fighter goes, so Hero() and Enemy() do not hand out one that is
  // being destroyed. An empty slot is fine.
  if (const Ref<Player> fighter = std::exchange(currentPlayer[Slot(pos)], {})) {
    fighter->Object().SetActive(false);
    fighter->Object().Destroy();
  }
}

// Needed again whenever either fighter is rebuilt, as the other one still points to its
// predecessor.
void GameManager::FaceEachOther() {
  Hero()->targetEnemy = Enemy();
  Enemy()->targetEnemy = Hero();
}

void GameManager::HandOutKey() {
  isHaveKeyAtLevel = level_rules::IsKeyLevel(UserSaveData::Ins()->currentLevel);
  const Ref<SceneObject> key = isHaveKeyAtLevel ? KeyGachaPool::Ins()->GetKeyFromPool() : nullptr;
  // Also runs on a level without a key, with false and null, because a kept hero may still be set
  // up for the last one. On a key level both fighters share one key.
  for (const Ref<Player>& fighter : currentPlayer) fighter->SetUpKey(isHaveKeyAtLevel, key);
}

void GameManager::BeginDuel(bool isFirtStart) {
  if (!isFirtStart || !IsChestRoomDue()) {
    ViewManager::Ins()->Show(DuelHud::kViewName);
    return EnterStage();
  }
  AfterChestRoom([this] {
    ViewManager::Ins()->ShowWithParams(DuelHud::kViewName, {true, false});
    DuelHud& hud = *DuelHud::Find();
    hud.OnReachNextLevel();
    EnterStage();
    hud.SetFocusingMe(true);
  });
}

void GameManager::EnterStage() {
  // ViewBoss reaches the same state in the end, when the opponent has finished its presentation.
  IsMiniGameLevel() ? ViewBoss() : SwitchGameState(GameState::GoToNextLevel);
}

void GameManager::BeginMiniGame(bool isFirtStart) {
  RemovePlayer(PlayerPos::Player1);
  RemovePlayer(PlayerPos::Player2);
  const auto load = [] { SceneLoader::Ins()->LoadScene(kFruitScene); };
  isFirtStart ? AfterChestRoom(load) : load();
}

bool GameManager::IsChestRoomDue() const {
  return UserSaveData::Ins()->keysGacha >= level_rules::kKeysForChests;
}

void GameManager::AfterChestRoom(Action next) {
  if (!IsChestRoomDue()) return next();
  // Registered before the dialog opens, so the signal cannot come too early. With too few keys the
  // step runs at once.
  GameEvent::Ins()->onGachaDone.Add(this, std::move(next));
  DialogManager::Ins()->Show(kChestRoom);
}

}  // namespace edgewise
