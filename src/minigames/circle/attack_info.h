#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"

namespace edgewise {

/// The side of the screen on which an enemy stands, or that was tapped.
enum class SideCircle { LEFT = -1, RIGHT = 1 };
EDGEWISE_ENUM(SideCircle, LEFT, RIGHT)

/// The direction of a hit.
enum class ENEMY_STATE { ALIVE, LEFT, RIGHT, UP, DEAD };

/// One strike of the circle battle's combo. The game reads `idx`, `damage`, `duration`, `angleSlashFx` and
/// `hitPos`.
struct AttackInfoConfigData {
  int idx = 0;  ///< The number of the reaction to it.
  int damage = 0;
  float duration = 1;  ///< Seconds until the next strike may follow.
  float comboResetTime = 0.5f;
  float forwardForce = 0, knockBackForce = 0;
  std::string hitSFX;
  bool knockDown = false, slowMotionEffect = false, DefenceOverride = false;
  float angleSlashFx = 0;  ///< About z.
  int hitPos = 0;          ///< An ENEMY_STATE.
  bool isGroundAttack = false;
  Asset<AnimationClip> animationClip;
  float animationSpeed = 1;
  float CollSize = 0, collDistance = 0, collHeight = 0, hitTime = 0;

  EDGEWISE_FIELDS(AttackInfoConfigData, (), idx, damage, duration, comboResetTime, forwardForce,
                  knockBackForce, hitSFX, knockDown, slowMotionEffect, DefenceOverride, angleSlashFx, hitPos,
                  isGroundAttack, animationClip, animationSpeed, CollSize, collDistance, collHeight, hitTime)
};

/// Something that can be struck.
template <class T>
class IHitable {
 public:
  /// A hit may come without data.
  virtual void HitHandle(const T* data) = 0;

 protected:
  ~IHitable() = default;
};

}  // namespace edgewise
