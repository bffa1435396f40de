#pragma once

#include "screens/rewards/anim_tween.h"

namespace edgewise {

/// What the moves that fade their icon on the way have in common.
class FadingMove : public IAnimMovingTween {
 public:
  FadingMove() = default;
  FadingMove(float curveOffset, float fadeOffsetTime)
      : m_curveOffset(curveOffset), m_fadeOffsetTime(fadeOffsetTime) {}

 protected:
  /// Curves to the target, and calls back when the icon has faded.
  void FlyOnCanvas(UiRect& icon, UiRect& target, float moveTime, float fadeTime, Action callBack) const;

  /// How far the path bows to the side.
  float m_curveOffset = 1;
  /// How much longer the fade takes than the move.
  float m_fadeOffsetTime = 0.5f;
  float m_moveTime = 1;
};

/// Along a curve. In the world it calls back only for an object with a sprite to fade.
class MoveSplineAndFade final : public FadingMove {
 public:
  using FadingMove::DoMoveAnim;
  using FadingMove::DoUIMoveAnim;
  using FadingMove::FadingMove;
  void DoUIMoveAnim(UiRect& movingUIObject, UiRect& targetUIObject, float moveTime, Action callBack) override;
  void DoMoveAnim(SceneObject& img, SceneObject& targetObject, float moveTime, Action callBack) override;
};

/// Straight in the world, along a curve on a canvas.
class MoveLinearAndFade final : public FadingMove {
 public:
  using FadingMove::DoMoveAnim;
  using FadingMove::DoUIMoveAnim;
  using FadingMove::FadingMove;
  void DoUIMoveAnim(UiRect& movingUIObject, UiRect& targetUIObject, float moveTime, Action callBack) override;
  void DoMoveAnim(SceneObject& img, SceneObject& targetObject, float moveTime, Action callBack) override;
};

/// Swells the target and lets it shrink back, `bounceCount` times.
class ZoomBounceAnim final : public IAnimEndMovingTween {
 public:
  ZoomBounceAnim() = default;
  ZoomBounceAnim(Vec3 initScale, int bounceCount, float scaleFactor)
      : bounceCount(bounceCount), initScale(initScale), scaleFactor(scaleFactor) {}
  ZoomBounceAnim(const SceneObject& target, int bounceCount, float scaleFactor)
      : ZoomBounceAnim(target.LocalScale(), bounceCount, scaleFactor) {}

  void DoAnim(SceneObject& targetObject, float time, bool isDoEndCallBackInstantly, Action callBack) override;

 private:
  int bounceCount = 1;
  Vec3 initScale{1};
  float scaleFactor = 0.2f;
};

}  // namespace edgewise
