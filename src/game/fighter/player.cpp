/*
 * Sets up a fighter's model, side, strength and looks, and plays its animations. SetPlayerPos
 * should come before SetUpPlayerConfig, which leaves the skin of the main player alone, and a
 * DuelHost must be installed before SetUpProfile. Faces change only once a config is set, so
 * DoFaceExpress does nothing until then. Fighters other than bosses carry a second animated model,
 * the boost copy, which CrossFade keeps in step with the first while it is shown.
 */
#include "game/fighter/player.h"

#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "game/effects/pooled_effect.h"
#include "game/effects/utility_handler.h"
#include "game/fighter/duel_host.h"
#include "game/fighter/face_expression_controller.h"
#include "game/fighter/player_listener.h"
#include "game/user_save_data.h"

namespace edgewise {

EDGEWISE_COMPONENT(Player)

void Player::OnCreate() {
  blobShadow = Object().Find("BlobShadow");
  ShowBlow(false);
  if (!isMonsterBoss) CreateBoostCopy();
}

void Player::OnDestroy() {
  EndSlowMotion();
  // Pooled effects below this object are handed back first, so that they do not go down with it.
  PooledEffect::ReleaseAllBelow(Object());
}

// The copy plays the same clips as the original, so its listener ignores their events; otherwise
// each would be handled twice. It stays hidden until a boost needs it.
void Player::CreateBoostCopy() {
  shieldAnimator = Instantiate(*animator, Object());
  shieldAnimator->Object().SetActive(false);
  shieldAnimator->Get<PlayerListener>()->IgnoreEvent();
  PaintBoostCopy(GameConfig::Ins().shieldMat);
}

void Player::SetPlayerPos(PlayerPos pos) {
  playerPos = pos;
  isMainPlayer = pos == PlayerPos::Player1;
  FaceTarget();
  PlantModels();
  // Added once, so that the position can be set again without piling up components.
  if (!sfxPlayerWeapon) {
    sfxPlayerWeapon = Object().Add<SfxPlayer>();
    sfxPlayerWeapon->audioSource = Get<AudioSource>();
  }

  const Layer layer = Layer::Named(EnumName(pos));
  // Without a list of render objects the whole tree changes its layer; with one, only the listed
  // objects do.
  if (renderObjects.empty()) UtilityHandler::SetLayerRecursively(Object(), layer);
  for (const Ref<SceneObject>& object : renderObjects) object->layer = layer;
}

void Player::FaceTarget() {
  for (const Ref<Animator>& model : {animator, shieldAnimator}) {
    // The copy is missing on bosses.
    if (model) model->Object().SetLocalEuler({0, 90 * Facing(), 0});
  }
}

void Player::PlantModels() {
  for (const Ref<Animator>& model : {animator, shieldAnimator}) {
    if (!model) continue;
    model->applyRootMotion = false;
    // A boss's model keeps the offset that its template gave it.
    if (!isMonsterBoss) model->Object().SetLocalPosition({0, 0, 0});
  }
}

// Two int arguments select this form and are levels to look up; two std::int64_t arguments are the
// amounts themselves.
void Player::SetUpProfile(int dameLevel, int hpLevel) {
  SetUpProfile(GameConfig::Ins().GetDameAtLevel(dameLevel), GameConfig::Ins().GetHpAtLevel(hpLevel));
}

void Player::SetUpProfile(std::int64_t maxDame, std::int64_t maxHP) {
  m_MaxDame = maxDame;
  // Each new profile starts at full health.
  m_MaxHP = currentHP = maxHP;
  lastHit = DuelHost::Current().GetLastHitAnimList();
  StandDown();
}

// The hero goes on from level to level, and may arrive lying, blocking or in the middle of a victory pose.
void Player::StandDown() {
  // What is still running is stopped before the flags are cleared, so that no leftover routine,
  // delayed call or tween can set them again afterwards.
  EndSlowMotion();
  StopRoutines();
  CancelCalls();
  KillTweens(Object());
  ClearBoosts();
  SetWeaponEffect(false);
  if (subWp) EquipSubWp(false);
  isMyTurn = isDoingCombo = isDoingSubAnim = isBeingHit = isLaydown = isKO = ignoreHit = false;
  DoFaceExpress(FaceExpression::Normal);
  animator->SetEnabled(true);
  Idle(0);
}

void Player::SetUpPlayerConfig(const PlayerConfig& playerConfig, int skinIndex) {
  // Only the address is kept, so the config must outlive its use here.
  mPlayerConfig = &playerConfig;
  DoFaceExpress(FaceExpression::Normal);
  if (isMainPlayer || isMonsterBoss) return;

  const auto& skins = GameConfig::Ins().isRevavAzoVersion ? playerConfig.playerRevavazoTexture
                                                          : playerConfig.playerCartoonTexture;
  // Leaves before the remainder below could divide by 0, with the present skin and the saved index
  // unchanged.
  if (skins.empty()) return ReportFault("the fighter " + playerConfig.name + " has no skin");
  // Drawn even when `skinIndex` is given, so Random() advances the same way in both cases.
  const int count = std::ssize(skins), drawn = Random().Int(0, count);
  UserSaveData& save = *UserSaveData::Ins();
  // A negative index means the drawn skin, and a large one wraps round: 6 of 4 skins gives 2.
  save.lastEnemySkinIndex = skinIndex < 0 ? drawn : skinIndex % count;
  UpdateSkin(skins[save.lastEnemySkinIndex]);
  save.Save();
}

void Player::SetUpKey(bool isHaveKey, Ref<SceneObject> key) {
  isHaveKeyAtLevel = isHaveKey;
  keyObj = key;
}

void Player::DoFaceExpress(FaceExpression faceExpression) {
  if (isMonsterBoss || !mPlayerConfig) return;
  // A config may list several faces for one expression, and one is picked by chance. Without a
  // match the present face stays.
  std::vector<Asset<Texture>> faces;
  for (const PlayerExpression& expression : mPlayerConfig->expressionSprites) {
    if (expression.faceExpression == faceExpression) faces.push_back(expression.faceSprite);
  }
  if (!faces.empty()) faceRenderer->OwnMaterial().texture = CosmeticRandom().Pick(faces);
}

void Player::SetFaceRenderTexture(Asset<Texture> faceExpresstion,
                                  Ref<FaceExpressionController> faceController) {
  // DoFaceExpress writes to the same texture, so a later call that finds a face replaces this one.
  faceRenderer->OwnMaterial().texture = std::move(faceExpresstion);
  faceExpressionController = faceController;
}

void Player::UpdateSkin(Asset<Texture> skin) {
  bodyRenderer->OwnMaterial().texture = std::move(skin);
}

void Player::UpdateSkinColor(Color color) {
  bodyRenderer->OwnMaterial().color = color;
}

void Player::UpdateHairColor(Color hair) {
  if (hairRenderer) hairRenderer->OwnMaterial().color = hair;
}

void Player::SetUpDynamicAvatarCamera(Camera& camera) {
  constexpr float kBossViewSize = 1, kFaceViewSize = 0.3f;
  constexpr Vec3 kBeforeFace{0, 0.4f, 1.2f}, kTowardFace{10, 180, 0};
  SceneObject& eye = camera.Object();
  camera.orthographicSize = isMonsterBoss ? kBossViewSize : kFaceViewSize;
  // The camera becomes a child of the fighter's model and so follows it. A boss's view hangs from
  // its head and takes its placement from `posTexture`; the others hang two levels above the face
  // and look back at it.
  eye.SetParent(isMonsterBoss ? headTrans : faceRenderer->Object().Parent()->Parent(), Keep::Local);
  eye.SetLocalPosition(isMonsterBoss ? posTexture->LocalPosition() : kBeforeFace);
  eye.SetLocalRotation(isMonsterBoss ? posTexture->LocalRotation() : FromEuler(kTowardFace));
}

void Player::ShowBlow(bool isShow) {
  if (blobShadow) blobShadow->SetActive(isShow);
}

void Player::CrossFade(const std::string& animName, float crossFadeDuration, float speedAnim,
                       float transitionTime) {
  // A clip with root motion may have carried the model away from its fighter, so it is put back
  // before the next clip starts.
  if (animator->applyRootMotion) {
    PlantModels();
    // Even a boss's model, which its own placement leaves where its template put it.
    animator->Object().SetLocalPosition({0, 0, 0});
  }
  animator->speed = speedAnim;
  animator->CrossFade(animName, crossFadeDuration, transitionTime);
  // A hidden copy is skipped, so one that is shown later has not joined the clip already playing.
  if (IsBoostCopyShown()) shieldAnimator->CrossFade(animName, crossFadeDuration, 0, transitionTime);
}

bool Player::IsBoostCopyShown() const {
  return !isMonsterBoss && shieldAnimator && shieldAnimator->Object().IsActiveSelf();
}

float Player::ClipLength(const std::string& name) const {
  const auto clip = std::ranges::find(allClips, name, &AnimationClip::Name);
  if (clip != allClips.end()) return (*clip)->Length();
  // A missing clip is reported and counts as 0 seconds long, so callers that wait for its end do
  // not wait at all.
  ReportFault(Object().name + " has no clip " + name);
  return 0;
}

// Needs `targetEnemy` to be set, and measures in all three dimensions.
float Player::DistanceToTarget() const {
  return UtilityHandler::Distance(Object().Position(), targetEnemy->Object().Position());
}

}  // namespace edgewise
