#pragma once

#include <vector>

#include "core/settings/base_data.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

/// Attacks, their hits, and the combos that chain them. Frames count 60 to the second.
namespace edgewise {

/// The family that an attack belongs to. A weapon type finds the family of the same number.
enum class ActionType { ZORORO = 1, SWORD_AND_SHIELD = 2, None = 9999, SPIDER_KING = 10000 };
EDGEWISE_ENUM(ActionType, ZORORO, SWORD_AND_SHIELD, None, SPIDER_KING)

enum class HitPos { None = -1, Hight, HightLeft, HightRight, Mid, MidLeft, MidRight, Low, LowLeft, LowRight };
EDGEWISE_ENUM(HitPos, None, Hight, HightLeft, HightRight, Mid, MidLeft, MidRight, Low, LowLeft, LowRight)

enum class HitEffect { KnockBack, Stun, PushUp, Ragdoll, None };
EDGEWISE_ENUM(HitEffect, KnockBack, Stun, PushUp, Ragdoll, None)

enum class HitLayDownDir { Front, Back, None };
EDGEWISE_ENUM(HitLayDownDir, Front, Back, None)

enum class ActionGetHit { Slash, Stab, Fight };
EDGEWISE_ENUM(ActionGetHit, Slash, Stab, Fight)

enum class AnimTweenAction { MoveForward, MoveBackward, Jump, None };
EDGEWISE_ENUM(AnimTweenAction, MoveForward, MoveBackward, Jump, None)

enum class FromEffectSlash { FromUpToDown, FromLeftToRight, FromRightToLeft, FromDownToUp };
EDGEWISE_ENUM(FromEffectSlash, FromUpToDown, FromLeftToRight, FromRightToLeft, FromDownToUp)

/// One hit of an attack, and what it does to the victim.
struct HitData {
  void Check(const ContentNode& node) const;

  int hitFrame = 0;
  Asset<AnimationClip> animClip;  ///< The victim's reaction.
  Asset<AnimationClip> animGetUp;
  HitPos hitPos = HitPos::Mid;
  HitEffect hitEffect = HitEffect::None;
  float hitEffectValue = 0;
  Asset<AudioClip> hitSound;
  float cameraShakeDuration = 0;
  float cameraShakeStrength = 1;
  bool isLaydownHit = false;
  float rotHit = 0;
  HitLayDownDir layDownDir = HitLayDownDir::None;
  ActionGetHit actionGetHit = ActionGetHit::Slash;

  EDGEWISE_FIELDS(HitData, (), hitFrame, animClip, animGetUp, hitPos, hitEffect, hitEffectValue, hitSound,
                  cameraShakeDuration, cameraShakeStrength, isLaydownHit, rotHit, layDownDir, actionGetHit)
};

/// One attack animation.
struct AnimData : BaseData {
  using BaseData::BaseData;

  /// Whether it is one of the attacks that knock out.
  bool IsFinisher() const { return name.find("LastHit") != std::string::npos; }
  void Check(const ContentNode& node) const;

  Asset<AnimationClip> animClip;
  ActionType actionType = ActionType::None;
  HitPos hitPos = HitPos::None;
  int animCutFrame = 0, animEndFrame = 0, soundPlayFrame = 0;
  AnimTweenAction animTweenAction = AnimTweenAction::MoveForward;
  float animActionValue = 0;
  float speedAnim = 1;
  std::vector<HitData> hitData;
  Asset<AudioClip> animSound;

  EDGEWISE_FIELDS(AnimData, (BaseData), animClip, actionType, hitPos, animCutFrame, animEndFrame,
                  soundPlayFrame, animTweenAction, animActionValue, speedAnim, hitData, animSound)
};

/// One step of a combo: an attack, and what the combo changes about it.
struct AnimRefData : BaseData {
  using BaseData::BaseData;

  int refAnimDataID = 0;
  int cutFrameOverride = 0;
  float speedAnimOverride = 1;
  int frameEffectOverride = 0;
  float transitionFrame = 0, totalFrame = 0;
  std::vector<HitData> hitDataOverride;
  ActionType actionType{};

  EDGEWISE_FIELDS(AnimRefData, (BaseData), refAnimDataID, cutFrameOverride, speedAnimOverride,
                  frameEffectOverride, transitionFrame, totalFrame, hitDataOverride, actionType)
};

/// A chain of attacks. Its first step decides which family it belongs to.
struct ComboConfig : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  int comboIndex = 0;
  ActionType type = ActionType::None;
  std::vector<AnimRefData> animData;

  EDGEWISE_FIELDS(ComboConfig, (BaseData), comboIndex, type, animData)
};

struct ComboSetConfig : BaseData {
  using BaseData::BaseData;

  int comboCount = 0;
  std::vector<ComboConfig> comboConfigs;

  EDGEWISE_FIELDS(ComboSetConfig, (BaseData), comboCount, comboConfigs)
};

struct EffectSlash {
  int frameEffect = 0;
  Ref<SceneObject> effectModel;
  float rotEffect = 0;
  FromEffectSlash fromEffect = FromEffectSlash::FromUpToDown;

  EDGEWISE_FIELDS(EffectSlash, (), frameEffect, effectModel, rotEffect, fromEffect)
};

struct AttackData {
  Asset<AnimationClip> attack, hit;

  EDGEWISE_FIELDS(AttackData, (), attack, hit)
};

}  // namespace edgewise
