#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/haptics/haptic_manager.h"
#include "core/singletons/singleton_mono.h"
#include "game/config/level_rules.h"
#include "game/duel_links.h"
#include "game/fighter/duel_host.h"
#include "game/game_event.h"

namespace edgewise {

class Camera;
class CameraBrain;
class CameraNoise;
class CameraReviewWeapon;
class Image;
class NewControl;
class Player;
class PowerBar;
class TargetGroup;
class UnlockWeapon;
class VirtualCamera;

enum class GameState { GoToNextLevel, Upgrade, Fight, EndFight, ReviewBoss };

/// The duel's controller: it builds each level, hands the turn to and fro, runs the cameras, books the
/// result, and passes the hub's requests on to the services.
///
/// It lives for the whole run, and sleeps until the battle scene has first loaded. All that shows of the duel
/// stands below `world`, which is active only while that scene is the loaded one.
class GameManager final : public SingletonMono<GameManager>, public DuelHost {
 public:
  static constexpr const char* kBattleScene = "BattleScene";
  static constexpr int LEVEL_ONBOARDING = level_rules::kOnboardingEnd;
  /// The share of the hero's health that the heal boost gives back.
  static constexpr float ADS_ADD_HP = 0.45f;

  /// The values of `CameraInUse`.
  static constexpr int kDuelCameras = 0, kSideCamera = 1, kCirclingCamera = 2, kCameraModes = 3;

  /// A vibration, and the least time between two of them.
  struct HapticObj {
    HapticObj(HapticKind type, float delay) : hapticType(type), hapticDelay(delay) {}
    void DoHaptic() { DoHapticAfterGap(hapticType, hapticDelay, lastTimeHaptic); }

    HapticKind hapticType;
    float hapticDelay;
    DateTime lastTimeHaptic = DateTime::UtcNow();
  };

  // The level (game_manager_level.cpp).
  /// Builds and starts a level, keeping what has not changed.
  Routine LoadMap(int level, bool loadNewLevel, bool isFirtStart);
  bool IsBossLevel() const override;
  bool IsMiniGameLevel() const override;
  const std::vector<const AnimData*>& GetLastHitAnimList() override;
  /// Empty before the first duel.
  Ref<Player> Fighter(PlayerPos pos) const { return currentPlayer[Slot(pos)]; }
  Ref<Player> Hero() const { return Fighter(PlayerPos::Player1); }
  Ref<Player> Enemy() const { return Fighter(PlayerPos::Player2); }

  // Turns (game_manager_turns.cpp).
  void SwitchGameState(GameState state);
  void ActiveTurn(PlayerPos pos) override;
  void GoWithCombo(std::int64_t dame, int comboCount);
  void ShowPowerBar() override;
  void ShowHitComboCount(int hitCount);
  void HideCombHitCount() override {}
  void OnStageReached() override { SwitchGameState(GameState::Upgrade); }
  Tap LastTap() const override { return {lastPlayerPower, lastPlayerTotalHit}; }
  bool IsPlayerAtMaxHP(PlayerPos pos) const;
  void PowerUpMainChar();
  void ActiveBlockMainChar();
  void OnUpgradePower(int level);
  void OnUpgradeHP(int level);

  // Results (game_manager_results.cpp).
  void OnWin();
  void OnLose();
  /// Revives the hero.
  void SetUpMoreTurn();
  /// Goes on after a result, through the chest room when the keys are there.
  void OnSetUpNewLevel(bool gotoNextLevel);
  void SetUpNewLevel(bool gotoNextLevel);
  void OnContinueGame(bool isWin);
  /// Pays the coins of a result that the last run left uncollected.
  void CreditUnclaimedCoins();

  // Cameras (game_manager_cameras.cpp).
  void FocusCam(PlayerPos pos) override;
  void FocusWinner(bool isWin);
  bool IsPlayerVisisble(const SceneObject& object) override;
  void ShakeCamera(float strength, float duration) override;
  /// Presents the opponent before the hero walks in.
  void ViewBoss();
  void ResetAllFieldOfBattleScene();

  // The hero's looks and weapons (game_manager_looks.cpp).
  bool IsNextSkinAvaible() const;
  bool IsNextModelAvaible() const;
  void ShowNextSkin(bool isShow);
  void ShowCurrentSkin();
  void ShowNextModel(bool isShow);
  void EvolDone();
  /// Takes the offered skin, which the hero wears from the next level on.
  void UnlockNextSkin();
  /// Declines it.
  void RevertSkin();
  void UnlockNextModel();
  /// Builds the hero again where it stands.
  void LoadNewMainPlayer();
  Asset<Texture> GetMainPlayerSkin(int skinIndex) const;
  void RemoveWeaponMainPlayer();
  void LoadWeaponMainPlayer();
  void ShowReviewWeapon(bool isShow, Ref<SceneObject> model);
  void ShowReviewShield(bool isShow, Ref<SceneObject> model);
  void ShowUnlockWeapon(bool isShow);
  void ShowUnlockShileWeapon(bool isShow);

  // Services (game_manager_services.cpp).
  /// Runs the callback at once, after asking for an interstitial if one is due.
  void ShowInter(const Action& callback);
  void ShowBanner();
  void OnHaptic(HAPTIC_EVENT hapticEvent) { HAPTIC_TYPES.at(hapticEvent).DoHaptic(); }
  bool ShouldShowInter() const { return shouldShowInter || FreeInterPassCnt > 1; }
  bool ShouldShowBanner() const;
  /// Makes the free spin ready, and offers it as soon as the level and the other dialogs allow.
  void LuckySpinFinishCountDown();

  // Authored.
  Ref<SceneObject> world;
  Ref<SceneObject> mapController, powerController;
  Ref<Camera> mainCamera;
  Ref<CameraBrain> camBrain;
  /// By slot: the camera that shows that fighter, and the one that draws its portrait.
  std::array<Ref<VirtualCamera>, 2> camera;
  std::array<Ref<Camera>, 2> dynamicAvatarTexturing;
  std::vector<Asset<Texture>> faceRenderTexture;
  Ref<VirtualCamera> camVictory, camVictory2, camBoss, camLoseBoss;
  Ref<VirtualCamera> landscapeCamera, rotateCamera;
  Ref<TargetGroup> playerCamGroup;
  /// What the main camera sees during a revive, and otherwise.
  LayerMask layerIgnoreLoseBoss, layerNormal;
  LayerMask camAvailable, camDisable;
  /// The curtain that opens on the opponent preview.
  Ref<Image> transitionBoss;
  Ref<PowerBar> powerBar;
  Ref<ComboCaption> comboTextFx;
  Ref<SkinStage> skinCamera;
  Ref<NewControl> newControl;
  Ref<UnlockWeapon> unlockWeapon;
  Ref<CameraReviewWeapon> cameraReviewWeapon, cameraReviewShield;

  // The running level.
  GameState currentState = GameState::GoToNextLevel;
  const LevelConfig* currentLevelConfig = nullptr;
  std::array<Ref<Player>, 2> currentPlayer;
  Ref<Player> currentActiveTurnPlayer;
  std::int64_t enemyMaxHP = 0, enemyMaxDame = 0;
  Vec3 originPosPlayer2{};
  bool hasRevive = false;
  /// Until the player's first combo.
  bool isFirstHit = false;
  bool isHaveKeyAtLevel = false;
  bool isActiveDarezFruit = false, isPLayingMiniGame = false;
  /// The player's last tap, which the opponent's roll answers.
  float lastPlayerPower = 1;
  int lastPlayerTotalHit = 5;
  /// Which of its cameras the developer has chosen.
  int CameraInUse = kDuelCameras;

  // What the services are told.
  int FreeInterPassCnt = 0;
  bool shouldShowInter = false;
  bool isShowingBannerAds = false;
  /// Seconds since start-up at which the level began.
  float currentLevelDuration = 0;
  int currentRound = 0, currentLoseRound = 0;
  /// The labels with which unclaimed coins are reported.
  std::string lastCoinSource, lastCoinItemId;
  std::string currentSessionId;

 private:
  static constexpr std::size_t Slot(PlayerPos pos) { return static_cast<std::size_t>(pos); }
  static std::map<HAPTIC_EVENT, HapticObj> MakeHapticTable();

  // Life cycle (game_manager.cpp).
  void OnCreate() override;
  void OnStart() override;
  void OnSceneChanged();
  void OnSceneLoaded();
  void StartGame();
  void ListenToDuel();

  // The level.
  void StartLevel(bool isFirtStart);
  Routine LoadLocationRoutine(int locationIndex);
  /// Built on first use. Throws ContentError when it lacks the stand point.
  static SceneObject& LocationModel(int locationIndex);
  /// Lets go of the other locations' models.
  static void KeepOnlyLocation(int locationIndex);
  void ApplyEnvironment();
  void AbandonDuel();
  void BuildDuel();
  void BeginDuel(bool isFirtStart);
  void BeginMiniGame(bool isFirtStart);
  void HandOutKey();
  void PlaceHero();
  void UpdateHero();
  void BuildHero(int modelIndex, int skinIndex);
  void BuildEnemy();
  void SetUpEnemyProfile();
  void Seat(Player& fighter);
  void RemovePlayer(PlayerPos pos);
  void FaceEachOther();
  void EnterStage();
  bool IsChestRoomDue() const;
  /// Opens the chest room first when it is due.
  void AfterChestRoom(Action next);

  // Turns and results.
  Routine WaitForCam();
  void PlacePowerBar();
  /// The won duel's stars, to be saved with the win.
  void StoreStars();
  void StoreUnclaimedCoins(bool isWin);

  // Cameras.
  void SetUpCameras();
  Routine WaitForBlend();
  Routine ReviewBoss();
  void ShowReviveCamera(bool isShow);
  void HideVictoryCameras();

  // The developer's tools (game_manager_developer.cpp).
  void ListenToDeveloper();
  void ChangeCam();
  void ReloadCamTarget();
  void JumpToLevel(int level);

  // Services.
  void ListenForServices();
  void OnLevelEnter();
  void OnLevelEnd(int level, LevelDifficulty difficulty, PassLevelStatus status);
  void OnResourceChanged(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                         const std::string& currency, int amount, int level);
  void OnShowRewardAds(const Action& callback, const std::string& where, int level,
                       const std::string& placement);
  void ShowInterstitial();
  void OnShowAdsPrepare();
  void OnShowAdsTracking(AdsType adType, const std::string& adId, const std::string& ad,
                         const std::string& adName, const std::string& adWhere, int level);
  Routine WaitAllDialogHide();
  /// From the first tap of a level to its result, also through a revive: a dialog would leave the duel
  /// going on under it.
  bool IsTurnRunning() const;

  bool hasStarted_ = false;
  bool isWon_ = false;
  RoutineHandle build_, waitForCam_, review_;
  Tween shakeEnd_;
  Ref<SceneObject> currentLocationObject, initStandPos;
  int currentLocationIndex = -1;
  /// What the built hero shows.
  int currentUserSkinIndex = 0, currentUserModelIndex = 0;
  std::vector<const AnimData*> lastHit;
  Ref<VirtualCamera> currentCam;
  Ref<CameraNoise> channelPerlin;
  std::array<float, 2> initCameraOffset{};
  Tween RotateCamTween;
  std::map<HAPTIC_EVENT, HapticObj> HAPTIC_TYPES = MakeHapticTable();
  RoutineHandle waitAllDialogHide;

  EDGEWISE_FIELDS(GameManager, (SingletonMono<GameManager>), world, mapController, powerController,
                  mainCamera, camBrain, camera, dynamicAvatarTexturing, faceRenderTexture, camVictory,
                  camVictory2, camBoss, camLoseBoss, landscapeCamera, rotateCamera, playerCamGroup,
                  layerIgnoreLoseBoss, layerNormal, camAvailable, camDisable, transitionBoss, powerBar,
                  comboTextFx, skinCamera, newControl, unlockWeapon, cameraReviewWeapon, cameraReviewShield)
};

}  // namespace edgewise
