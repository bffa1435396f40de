/*
 * Shows each hit with copies from pools that are filled once at start. ShowFx and the longer
 * ShowSlashHit choose text, colour and side, then hand over to FloatText; sparks and beam hits go
 * through PlayAt. Every copy taken here gets a PooledEffect timer in real time, which hides and
 * detaches it so that its pool finds it free again. A call before OnStart has no templates to copy
 * from.
 */
#include "game/effects/hit_fx_manager.h"

#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/config/level_rules.h"
#include "game/effects/look_at_camera.h"
#include "game/effects/pooled_effect.h"
#include "game/effects/utility_handler.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr int kSlashCount = 5;
// Beam hits stay for this long, whatever `time2Live` says.
constexpr float kBeamHitSeconds = 5;
constexpr const char* kBlockedText = "Blocked";

// Where a text starts, from the hit.
constexpr float kTextRise = 0.3f;
constexpr float kNumberAside = 0.36f, kBlockedAside = 0.525f, kSlashTextAside = 0.3f;

/// Along x, toward the attacker.
float AttackerSide(PlayerPos victim) {
  return victim == PlayerPos::Player1 ? -1 : 1;
}

// The copy is placed before it restarts, so that no particle starts where its last use ended. Real
// time keeps slow motion from holding the copy back.
void PlayAt(SceneObject& effect, Vec3 position, float realSeconds) {
  effect.SetPosition(position);
  effect.Get<ParticleSystem>()->Restart();
  PooledEffect::Of(effect).ReleaseAfter(realSeconds).RealTime();
}

/// Swells into view, and shrinks away.
void Pop(WorldText& label) {
  // The text swells for 0.5 s, then shrinks in 0.4 s beside a fade of 1 s. That makes 1.5 s in
  // all, which has to fit into the `time2Live` after which FloatText releases the copy.
  constexpr float kPeakScale = 1.2f;
  constexpr float kFadeIn = 0.25f, kSwell = 0.5f, kShrink = 0.4f, kFadeOut = 1;
  SceneObject& object = label.Object();
  const auto fade = [&](float from, float to, float seconds) {
    return TweenValue(object, from, to, seconds, [&label](float alpha) { label.paint.color.a = alpha; });
  };
  object.SetLocalScale(0);
  label.paint.color.a = 0;
  Sequence(object)
      .Append(ScaleTo(object, kPeakScale, kSwell).SetEase(Ease::OutBack))
      .Join(fade(0, 1, kFadeIn).SetEase(Ease::OutExpo))
      .Append(ScaleTo(object, 0, kShrink))
      .Join(fade(1, 0, kFadeOut));
}

/// In an arc to either side of the duel's line.
void Drift(SceneObject& object, Vec3 from, float seconds) {
  constexpr float kNearest = 0.5f, kFarthest = 1, kSink = 0.2f, kArc = 0.5f;
  const bool isBackward = CosmeticRandom().Int(0, 2) == 1;
  const float distance = CosmeticRandom().Float(kNearest, kFarthest);
  // The target is measured from the hit and not from the text's raised start. For a hit at (0, 1,
  // 0) the text ends at height 0.8, between 0.5 and 1 to either side along z.
  const Vec3 target = from + Vec3(0, -kSink, isBackward ? -distance : distance);
  UtilityHandler::MoveTweenSpline(object, target, kArc,
                                  isBackward ? Direction_Define::RIGHT : Direction_Define::LEFT, seconds,
                                  Ease::Linear);
}

}  // namespace

EDGEWISE_COMPONENT(HitFxManager)

void HitFxManager::OnStart() {
  heightFxPool.CreatePool(heightHitfx->Object(), poolCount);
  midFxPool.CreatePool(midHitfx->Object(), poolCount);
  lowFxPool.CreatePool(lowHitfx->Object(), poolCount);
  defendFxPool.CreatePool(defendFx->Object(), poolCount);
  hitBuffFxPool.CreatePool(hitBuffFx->Object(), poolCount);
  hitAsteriodPool.CreatePool(hitAsteroidFx->Object(), poolCount);
  hitPlanetPool.CreatePool(hitPlanetFx->Object(), poolCount);
  // Copies that the pool adds later skip this callback; LookAtCamera then finds the main camera by
  // itself.
  txtPool.CreatePool(txtDame->Object(), poolCount,
                     [](SceneObject& text) { text.Get<LookAtCamera>()->mainCamera = Camera::Main(); });
  slashHitPool.CreatePool(slashHitFx, kSlashCount);
}

void HitFxManager::ShowFx(std::int64_t dame, PlayerPos playerPos, HitPos hitPos, Vec3 pos, bool isBlocked,
                          bool isCriticalHit, float /*duration*/, bool isShowParticle) {
  // ShowSpark turns `hitPos` into table indexes, so None must not reach it.
  if (isShowParticle && hitPos != HitPos::None) ShowSpark(playerPos, hitPos, pos, isBlocked, isCriticalHit);

  // A hit without damage reads "Blocked" even when it was not blocked, while its spark follows
  // `isBlocked` alone.
  const bool readsBlocked = isBlocked || dame <= 0;
  // On a challenge level the text stands at +0.36 for both fighters. Elsewhere a blocked hit on
  // Player1 puts it at -0.525, and a number on the other fighter at +0.36.
  const bool hasOneCamera = level_rules::IsChallengeLevel(UserSaveData::Ins()->currentLevel);
  const float aside = AttackerSide(playerPos) * (readsBlocked ? kBlockedAside : kNumberAside);
  FloatText(readsBlocked ? kBlockedText : std::to_string(dame), isCriticalHit ? kRed : kWhite, pos,
            hasOneCamera ? kNumberAside : aside);
}

void HitFxManager::ShowSpark(PlayerPos playerPos, HitPos hitPos, Vec3 pos, bool isBlocked,
                             bool isCriticalHit) {
  // Hit positions come in rows of three, from high to low: the front, the left and the right.
  constexpr float kYawBySide[] = {-90, 0, 180};
  // Position 5, for example, is row 1 and column 2: the middle pool, turned by 180 degrees.
  PoolObject* const poolByHeight[] = {&heightFxPool, &midFxPool, &lowFxPool};
  const auto [height, side] = std::div(static_cast<int>(hitPos), 3);

  // Blocked goes before critical, and critical before height. Those two have one spark for all
  // positions, so they also take the front's yaw below.
  PoolObject& pool = isBlocked ? defendFxPool : isCriticalHit ? hitBuffFxPool : *poolByHeight[height];
  SceneObject& spark = pool.GetNextObject();
  spark.SetLocalEuler({playerPos == PlayerPos::Player1 ? -180 : 0,
                       kYawBySide[isBlocked || isCriticalHit ? 0 : side], pool.refModel->LocalEuler().z});
  PlayAt(spark, pos, time2Live);
}

void HitFxManager::FloatText(const std::string& text, Color color, Vec3 pos, float sideOffset) {
  SceneObject& object = txtPool.GetNextObject();
  WorldText& label = *object.Get<WorldText>();
  // A reused copy still carries its last text and colour, so both are set anew.
  label.text = text;
  label.paint.color = color;
  object.SetPosition(pos + Vec3(sideOffset, kTextRise, 0));
  // Pop comes after the colour, which would otherwise overwrite the zero alpha that the fade
  // starts from.
  Pop(label);
  Drift(object, pos, time2Live);
  PooledEffect::Of(object).ReleaseAfter(time2Live).RealTime();
}

void HitFxManager::ShowSlashHit(Vec3 hitAngle, Ref<SceneObject> parent, Vec3 pos) {
  SceneObject& slash = slashHitPool.GetNextObject();
  // The parent comes first: keeping local values moves the cut in the world, and only then can the
  // world position be set. The angle stays relative to the parent.
  slash.SetParent(parent, Keep::Local);
  slash.SetPosition(pos);
  slash.SetLocalEuler(hitAngle);
  PooledEffect::Of(slash).ReleaseAfter(time2Live).RealTime();
}

void HitFxManager::ShowSlashHit(std::int64_t dame, PlayerPos playerPos, Vec3 hitAngle,
                                Ref<SceneObject> parent, Vec3 pos, bool isBlocked, bool isCriticalHit) {
  ShowSlashHit(hitAngle, parent, pos);
  // The colour follows the flags and the text follows the damage, so a blocked hit that still
  // deals 7 shows a green 7 here, where ShowFx would write "Blocked".
  const Color color = isBlocked ? kGreen : isCriticalHit ? kRed : kWhite;
  FloatText(dame <= 0 ? kBlockedText : std::to_string(dame), color, pos,
            AttackerSide(playerPos) * kSlashTextAside);
}

void HitFxManager::ShowHitAsteroidFx(std::int64_t /*dame*/, Vec3 pos) {
  PlayAt(hitAsteriodPool.GetNextObject(), pos, kBeamHitSeconds);
}

void HitFxManager::ShowBreakPlanetFx(Vec3 pos) {
  PlayAt(hitPlanetPool.GetNextObject(), pos, kBeamHitSeconds);
}

}  // namespace edgewise
