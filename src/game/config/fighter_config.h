#pragma once

#include <vector>

#include "core/settings/base_data.h"
#include "engine/content/library.h"
#include "engine/scene/scene_object.h"

/// The fighters and what they carry.
namespace edgewise {

struct AnimatorController;
class Texture;

/// The hero's slot and the opponent's. The names are also render layers.
enum class PlayerPos { Player1, Player2 };
EDGEWISE_ENUM(PlayerPos, Player1, Player2)

enum class WEAPON_TYPE { NONE, ZORORO, SHIELD, SWORD_AND_SHIELD, COUNT };
EDGEWISE_ENUM(WEAPON_TYPE, NONE, ZORORO, SHIELD, SWORD_AND_SHIELD, COUNT)

enum class POS_WEAPON { MAIN, SUB };
EDGEWISE_ENUM(POS_WEAPON, MAIN, SUB)

enum class FaceExpression { Normal, Angry, Hurt, Troll, Die, Victory, COUNT };
EDGEWISE_ENUM(FaceExpression, Normal, Angry, Hurt, Troll, Die, Victory, COUNT)

/// One level of a weapon.
struct WeaponModel {
  void Check(const ContentNode& node) const;

  Ref<SceneObject> weaponModel;
  /// The shield as it is held in the hand, or a katana's companion.
  Ref<SceneObject> subWeaponModel;
  Color vfxWeapon;
  /// The colours of the portal in which it is presented.
  Color vfxReviewBasicZone, vfxReviewPortalDust, vfxReviewGlowCircle;

  EDGEWISE_FIELDS(WeaponModel, (), weaponModel, subWeaponModel, vfxWeapon, vfxReviewBasicZone,
                  vfxReviewPortalDust, vfxReviewGlowCircle)
};

struct WeaponConfig : BaseData {
  using BaseData::BaseData;

  /// The model of a weapon level; the last one for a saved level that the list no longer has.
  const WeaponModel& ModelAt(int level) const {
    return models[std::clamp(level, 0, static_cast<int>(models.size()) - 1)];
  }
  void Check(const ContentNode& node) const;

  WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
  POS_WEAPON posWeapon = POS_WEAPON::MAIN;
  Asset<AnimatorController> animatorController;
  std::vector<WeaponModel> models;

  EDGEWISE_FIELDS(WeaponConfig, (BaseData), weaponType, posWeapon, animatorController, models)
};

struct PlayerExpression {
  FaceExpression faceExpression = FaceExpression::Normal;
  Asset<Texture> faceSprite;

  EDGEWISE_FIELDS(PlayerExpression, (), faceExpression, faceSprite)
};

/// A fighter. The hero's template comes from its evolution item instead of `playerTemplate`.
struct PlayerConfig : BaseData {
  using BaseData::BaseData;

  Ref<SceneObject> playerTemplate;  ///< Has a Player.
  WEAPON_TYPE weaponType = WEAPON_TYPE::ZORORO;
  WEAPON_TYPE subWeaponType = WEAPON_TYPE::SHIELD;
  std::vector<Asset<Texture>> playerRevavazoTexture, playerCartoonTexture;
  std::vector<PlayerExpression> expressionSprites;

  EDGEWISE_FIELDS(PlayerConfig, (BaseData), playerTemplate, weaponType, subWeaponType, playerRevavazoTexture,
                  playerCartoonTexture, expressionSprites)
};

}  // namespace edgewise
