#pragma once

#include "screens/rewards/anim_tween.h"

namespace edgewise {

/// Tosses the icon to one side, where it bounces three times. It takes 0.375 to 1.5 s, whatever `time` says.
class BounceAnim final : public IAnimTween {
 public:
  using IAnimTween::DoAnim;
  using IAnimTween::DoUIAnim;
  void DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float time, Action callBack) override;
  void DoAnim(Vec3 worldAnimPos, SceneObject& object, float time, Action callBack) override;
};

/// After a moment, grows the icon from nothing while it drifts to a random spot nearby.
class RandomScaleUpAnim final : public IAnimTween {
 public:
  RandomScaleUpAnim() = default;
  explicit RandomScaleUpAnim(float scaleRadius) : m_moveScaleRadius(scaleRadius) {}

  using IAnimTween::DoAnim;
  using IAnimTween::DoUIAnim;
  void DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float time, Action callBack) override;
  void DoAnim(Vec3 worldAnimPos, SceneObject& object, float time, Action callBack) override;

 private:
  Vec2 Scatter() const;

  float m_moveScaleRadius = 0;
};

/// Reserved for a ring of icons; every operation throws std::logic_error.
class CircleScaleUpAnim final : public IAnimTween {
 public:
  using IAnimTween::DoAnim;
  using IAnimTween::DoUIAnim;
  void DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float time, Action callBack) override;
  void DoAnim(Vec3 worldAnimPos, SceneObject& object, float time, Action callBack) override;
};

}  // namespace edgewise
