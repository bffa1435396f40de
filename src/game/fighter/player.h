#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/sfx_player.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/config/game_config.h"
#include "game/config/power_rule.h"

namespace edgewise {

class Camera;
class FaceExpressionController;
class ParticleSystem;
class WeaponVFX;

enum class MoveStepType { ShortStep, LongStep, Run };

/// One fighter of the duel: the hero in slot Player1, facing -x, or the opponent in slot Player2.
///
/// A turn is a walk into range, a wait for the attack, and a combo. The combo only plays clips: their events
/// deliver the hits, and a hit that would knock the target out waits for a finisher. Routines count game
/// time, while reactions and other delayed calls count real time.
class Player : public Component {
 public:
  /// A combo asked for with this many hits lands every hit that it has.
  static constexpr int kFullCombo = power_rule::kMaxHits;
  static constexpr std::int64_t kReviveHP = 10;

  // Slot, numbers and looks: player.cpp.
  void SetPlayerPos(PlayerPos pos);
  PlayerPos GetPlayerPos() const { return playerPos; }
  /// Both begin a duel afresh: full health, and nothing left over from the last one.
  void SetUpProfile(int dameLevel, int hpLevel);
  void SetUpProfile(std::int64_t maxDame, std::int64_t maxHP);
  /// An opponent also takes a skin, a random one for -1, and the choice is saved.
  void SetUpPlayerConfig(const PlayerConfig& playerConfig, int skinIndex);
  void SetUpKey(bool isHaveKey, Ref<SceneObject> key);
  bool IsMaxHP() const { return m_MaxHP == currentHP; }

  void DoFaceExpress(FaceExpression faceExpression);
  void SetFaceRenderTexture(Asset<Texture> faceExpresstion, Ref<FaceExpressionController> faceController);
  void UpdateSkin(Asset<Texture> skin);
  void UpdateSkinColor(Color color);
  void UpdateHairColor(Color hair);
  /// Makes the camera a child of the head; detach it before the fighter is destroyed.
  void SetUpDynamicAvatarCamera(Camera& camera);
  void ShowBlow(bool isShow);
  void SetEnableRagdoll(bool /*isEnable*/) {}

  /// Plays a state on the model and its boost copy. The fade's length and `transitionTime`, where the
  /// state starts, are fractions of the state.
  virtual void CrossFade(const std::string& animName, float crossFadeDuration, float speedAnim = 1,
                         float transitionTime = 0);

  // Weapons and the beam: player_weapons.cpp.
  /// The saved weapons; with `isRandom`, an opponent's draw from those around them. They come in addition
  /// to any held: RemoveWeapon first to re-equip.
  virtual void LoadWeapon(const WeaponConfig& wpType, const WeaponConfig& subWpType, bool isRandom);
  /// The shield goes into the hand, or onto the hip.
  virtual void EquipSubWp(bool isEquip);
  void RemoveWeapon();
  void UpdateWeaponVFXColor(Color color);
  /// Of its direct children, and not of `obj` itself.
  static void ChangeLayer(SceneObject& obj, Layer layer);
  void PreprareForKamehameha(Ref<SceneObject> prepareProjectitle);
  void DOKamehamehaaaaaa();

  // Walking and turns: player_turns.cpp.
  void GoToNextLevel();
  void ActiveTurn();
  void ActiveTurnForTest() { isMyTurn = true; }
  void EndTurn();
  /// Runs up to the target and stops `distanceBetween` short of it.
  virtual Routine DoMove(float distanceBetween);
  void CalcStepStack(float distanceBetweenKeep);
  void MoveToTarget(Vec3 pos, float timeDelay, Action callback);
  void WinAnim();
  void ReviewBoss(Action callback);

  // Attacking: player_combo.cpp.
  /// Attacks with `dame` in all, spread over so many hits. Ignored out of turn.
  virtual void DoCombo(std::int64_t dame, int hits);
  virtual Routine DOCombo(const std::vector<AnimRefData>& combo, int maxComboCount);
  /// The opponent's attack, rolled in place of a tap.
  void CalcCompDameAndHitCount();
  /// Shows one combo of its family without hitting anyone.
  void ComboReview(int comboIndex, Action callback);
  /// Events of the attack clips.
  virtual void Hit();
  void PlaySound();

  // Being hit: player_hits.cpp.
  /// `origin` is the attack's own record of the hit, which gives the sound and the kind of blow.
  virtual void GetHit(std::int64_t dame, const HitData& hitData, const HitData& origin, Vec3 posHit,
                      bool isLastHit);
  void ShowHitFx(std::int64_t dame, HitPos hitPos, bool isBlocked, bool isCriticalHit,
                 bool isShowParicleFight);
  void ShowSlashFx(HitPos hitPos, const std::string& effName, float rot);
  void ShowSlashFx(Vec3 localPos, const std::string& effName, float rot);
  Vec3 GetHitPosition(HitPos hitPos) const;

  // Boosts, upgrades and the revive, all for the hero: player_boosts.cpp.
  void PowerUp();
  void BlockDameActive();
  void DoAnimPowerUp();
  void UpgradePower(int powerLevel);
  void UpgradeHP(int heathLevel);
  void Add20HP(std::int64_t hp);
  void Revive(Action cb);

  // From the template.
  Ref<SceneObject> cameraFocus;
  Ref<Animator> animator;
  Ref<SceneObject> hitHeightPos, hitMiddlePos, hitLowPos;
  Ref<SfxPlayer> sfxPlayer, sfxPlayerWeapon;
  Ref<SkinnedMeshRenderer> bodyRenderer;
  Ref<MeshRenderer> faceRenderer, hairRenderer;
  Ref<SceneObject> rightHand, spineWeaponRight, spineWeaponLeft, spineHip;
  /// These take the slot's layer; left empty, the whole fighter does.
  std::vector<Ref<SceneObject>> renderObjects;
  bool isMonsterBoss = false;
  Ref<SceneObject> headTrans, posTexture;  ///< Where a boss's portrait is taken from.
  /// Forces one combo of its family; negative for a random one.
  int cheatComboAnimID = -1;

  // The duel.
  Ref<Player> targetEnemy;
  PlayerPos playerPos = PlayerPos::Player1;
  std::int64_t m_MaxDame = 0, m_MaxHP = 0, currentHP = 0;
  bool isMainPlayer = false, isMyTurn = false, isDoingCombo = false, isDoingSubAnim = false;
  bool isBeingHit = false;  ///< From a hit until its reaction, and any getting up, is over.
  bool isLaydown = false, isKO = false, isPowerUp = false, isBlockActive = false;
  bool isJumping = false;  ///< Holds the combo's clock.
  bool ignoreHit = false, isEnableTweenAction = true;
  int turnCount = 0;
  int hitCount = 0;  ///< Hits taken since its own turn.

  // What it wears.
  Ref<Animator> shieldAnimator;  ///< Of the boost copy: a glowing double of the model.
  Ref<SceneObject> mainWp, mainWpInHand, subWp, subWpInHand;
  WEAPON_TYPE currentWeapon = WEAPON_TYPE::NONE;

 protected:
  // Lengths of fades, as fractions of the state that follows.
  static constexpr float kRunFade = 0.01f, kQuickFade = 0.05f, kFade = 0.1f, kSlowFade = 0.2f;

  void OnCreate() override;
  void OnStart() override { hitCount = 0; }
  void OnDestroy() override;

  // Where another kind of fighter differs.
  virtual void AnimateStep(MoveStepType step);
  virtual void AnimateHalt();
  virtual const AnimData& ChooseFinisher(const std::vector<AnimRefData>& combo) const;
  virtual void OnTargetDown();
  virtual std::string ReactionTo(const HitData& hit) const;
  virtual float ReactionLength(const HitData& hit) const;
  virtual void PlayFall(const HitData& hit);
  virtual void EndReaction(const HitData& hit, bool isLastHit);
  virtual std::string HurtSound(int number) const;

  static const AnimData& AnimOf(const AnimRefData& step);

 private:
  /// Rounding must not make a fighter who stands in range take a step.
  static constexpr float kRangeTolerance = 0.001f;

  // player.cpp
  void CreateBoostCopy();
  void StandDown();
  void FaceTarget();
  void PlantModels();
  bool IsBoostCopyShown() const;
  void Idle(float fade = kFade) { CrossFade("Idle", fade); }
  float ClipLength(const std::string& name) const;
  float DistanceToTarget() const;
  /// Along x, toward the other slot.
  float Facing() const { return playerPos == PlayerPos::Player1 ? -1.f : 1.f; }

  // player_weapons.cpp
  void LoadKatana(const WeaponModel& model, Layer layer);
  void LoadShield(const WeaponModel& model, Layer layer);
  void SetWeaponEffect(bool isOn);

  // player_turns.cpp
  Routine WaitForReachStage();
  Routine WaitForCanActiveAction();
  Routine ComeIntoRange();
  Routine ThinkAndAttack();
  Routine LetTargetTaunt();
  Routine DoSubAnim();
  Tween StartStep(MoveStepType step, float distance);
  Tween RunTo(Vec3 position);
  void FetchKey();

  // player_combo.cpp
  std::vector<const ComboConfig*> FamilyCombos() const;
  void SplitDamage(const std::vector<AnimRefData>& combo, int maxComboCount);
  void ApplyDamageRule();
  bool IsLastHitNext() const { return hitCounter + 1 == overralHitCount; }
  bool WouldKnockOut() const { return targetEnemy->currentHP <= damePerHit; }
  Routine PlaySteps(const std::vector<AnimRefData>& combo);
  float StartComboStep(const std::vector<AnimRefData>& combo);
  Routine PlayFinisher(const std::vector<AnimRefData>& combo);
  void SetAttack(const AnimData& attack, const std::vector<HitData>& hits);
  void PlayAttack(const AnimData& attack, const AnimRefData& step);
  void CloseIn(const AnimData& attack, float seconds);
  void LandFinisher();
  void Strike(const HitData& hit, const HitData& origin, Vec3 position);
  Routine ShowCombo(const ComboConfig& combo, Action callback);

  // player_hits.cpp
  void ShowImpact(std::int64_t dame, const HitData& hit, const HitData& origin, Vec3 position);
  void React(const HitData& hit, bool isLastHit);
  void GetUp(const std::string& clip, Action onStanding);
  void CryOut(bool isLastHit);
  void Slide(const HitData& hit, float seconds);
  void KnockBack(float toX, float seconds);
  void KnockOut(const HitData& hit);
  void OnOpponentDown();
  void HitGround();
  void EndSlowMotion();

  // player_boosts.cpp
  void ShowBoost(const Asset<Material>& material);
  void PaintBoostCopy(const Asset<Material>& material);
  void ClearBoosts();
  void ShowAura();
  void HideAura();
  void Celebrate(const std::string& effectAndSound);

  const PlayerConfig* mPlayerConfig = nullptr;
  std::vector<Asset<AnimationClip>> allClips;
  Ref<FaceExpressionController> faceExpressionController;
  Ref<SceneObject> blobShadow, projectTile, keyObj;
  Ref<WeaponVFX> weaponVFX;
  Ref<ParticleSystem> powerIncreaseParticle;
  bool isHaveKeyAtLevel = false;

  std::vector<std::pair<MoveStepType, float>> stepMoveStack;
  double timeIdle = 0;
  float nextTimeIdle = 0;
  RoutineHandle enemyDoingSubAnim, turn_, combo_;

  std::vector<const ComboConfig*> lstCombo;
  std::vector<const AnimData*> lastHit;
  const AnimData* currentAttackAnimData = nullptr;
  std::span<const HitData> currentHitData, originHitData;  ///< The step's, and its animation's own.
  std::int64_t mTotalDameOnCombo = 0, totalDameHasHitted = 0, damePerHit = 0, maxDameOnHit = 0,
               minDameOnHIt = 0;
  int comboCount = 0;                       ///< The running step.
  int overralHitCount = 0, hitCounter = 0;  ///< Hits to land and hits landed, in the combo...
  int totalHit = 0, spreadHitCount = 0;     ///< ...and in the step.
  bool isRunningFinishHit = false, isKOHITAnim = false, isBreakForKOANim = false;
  bool hasKnockedOut_ = false;  ///< Still true when the target is revived before the combo is over.

  Tween lastHitWaitDone, lastKnockTween, lastPowerUpTween, slowMotion_;
  bool isSlowingTime_ = false;
  std::string nameGetUpAnim = "KB_GetUpBack";

  EDGEWISE_FIELDS(Player, (Component), cameraFocus, animator, hitHeightPos, hitMiddlePos, hitLowPos,
                  sfxPlayer, sfxPlayerWeapon, bodyRenderer, faceRenderer, hairRenderer, rightHand,
                  spineWeaponRight, spineWeaponLeft, spineHip, renderObjects, isMonsterBoss, headTrans,
                  posTexture, cheatComboAnimID)
};

}  // namespace edgewise
