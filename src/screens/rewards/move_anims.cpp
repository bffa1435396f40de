/*
 * Carries icons to a target while they fade, and makes a target pulse. Path and fade are separate
 * tweens on the same icon, and just one of them reports back: the fade on a canvas and in the
 * spline move, the movement in the straight world move. The durations given to the two therefore
 * decide when the caller hears of the arrival.
 */
#include "screens/rewards/move_anims.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "game/effects/utility_handler.h"

namespace edgewise {
namespace {

/// Empty for an object without a sprite.
Tween FadeOutSprite(SceneObject& object, float duration) {
  const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>();
  if (!sprite) return {};
  return TweenValue(object, sprite->color.a, 0, duration, [sprite](float alpha) { sprite->color.a = alpha; });
}

}  // namespace

void FadingMove::FlyOnCanvas(UiRect& icon, UiRect& target, float moveTime, float fadeTime,
                             Action callBack) const {
  SceneObject& object = icon.Object();
  // The icon needs a Graphic to fade. This tween alone carries the callback; the path below gets
  // an empty one.
  FadeTo(*icon.Get<Graphic>(), 0, fadeTime)
      .SetEase(Ease::InOutBounce)
      .OnComplete(object, std::move(callBack));
  // The world scale turns an offset in the icon's own units into world units: 50 at a scale of
  // 0.02 becomes 1.
  UtilityHandler::MoveTweanSpline(object, target.Object(), m_curveOffset * object.WorldScale().x,
                                  Direction_Define::BOTTOM, moveTime, Ease::Linear, {});
}

void MoveSplineAndFade::DoUIMoveAnim(UiRect& movingUIObject, UiRect& targetUIObject, float moveTime,
                                     Action callBack) {
  constexpr float kLinger = 0.1f;
  // The fade outlasts the path by 0.1 s, so a move of 0.5 s calls back after 0.6 s.
  // m_fadeOffsetTime has no part in this.
  FlyOnCanvas(movingUIObject, targetUIObject, moveTime, moveTime + kLinger, std::move(callBack));
}

void MoveSplineAndFade::DoMoveAnim(SceneObject& img, SceneObject& targetObject, float moveTime,
                                   Action callBack) {
  FadeOutSprite(img, m_fadeOffsetTime + moveTime)
      .SetEase(Ease::InOutQuad)
      .OnComplete(img, std::move(callBack));
  UtilityHandler::MoveTweanSpline(img, targetObject, m_curveOffset, Direction_Define::BOTTOM, m_moveTime,
                                  Ease::Linear, {});
}

void MoveLinearAndFade::DoUIMoveAnim(UiRect& movingUIObject, UiRect& targetUIObject, float moveTime,
                                     Action callBack) {
  // With the default offset of 0.5, a move of 0.5 s calls back after 1 s.
  FlyOnCanvas(movingUIObject, targetUIObject, moveTime, m_fadeOffsetTime + moveTime, std::move(callBack));
}

void MoveLinearAndFade::DoMoveAnim(SceneObject& img, SceneObject& targetObject, float moveTime,
                                   Action callBack) {
  FadeOutSprite(img, m_fadeOffsetTime + moveTime).SetEase(Ease::InOutBounce);
  // The callback hangs on the movement, so an object without a sprite reports its arrival as well.
  MoveTo(img, targetObject.Position(), moveTime).OnComplete(img, std::move(callBack));
}

void ZoomBounceAnim::DoAnim(SceneObject& targetObject, float time, bool isDoEndCallBackInstantly,
                            Action callBack) {
  // The exchange empties callBack, so the completion handler below finds nothing to run and the
  // caller is called once.
  if (isDoEndCallBackInstantly && callBack) std::exchange(callBack, {})();
  const float step = time / static_cast<float>(bounceCount);
  // Both scales derive from initScale and not from the current size, so pulses that overlap on one
  // target do not make it grow for good. A loop has two steps: one bounce with a time of 0.2
  // swells for 0.2 s and shrinks for 0.2 s.
  Sequence(targetObject)
      .Append(ScaleTo(targetObject, initScale + scaleFactor, step).SetEase(Ease::InBounce))
      .Append(ScaleTo(targetObject, initScale, step).SetEase(Ease::InBounce))
      .SetLoops(bounceCount)
      .OnComplete(targetObject, [&targetObject, scale = initScale, callBack] {
        if (callBack) callBack();
        targetObject.SetLocalScale(scale);
      });
}

}  // namespace edgewise
