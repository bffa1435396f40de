#pragma once

#include "engine/ui/ui_rect.h"

/// The three stages of a reward's flight. A strategy only starts tweens, so it may end before they do.
/// Every callback may be empty.
namespace edgewise {

/// How an icon appears.
class IAnimTween {
 public:
  virtual ~IAnimTween() = default;
  virtual void DoUIAnim(Vec2 anchorPosition, UiRect& uiObject, float time, Action callBack) = 0;
  virtual void DoAnim(Vec3 worldAnimPos, SceneObject& object, float time, Action callBack) = 0;
  /// No strategy provides these two; they throw std::logic_error.
  virtual void DoAnim(Vec3 worldAnimPos, Vec3 worldEndPos, float time, Action callBack);
  virtual void DoUIAnim(Vec2 anchorPosition, Vec2 endAnchorPosition, float time, Action callBack);
};

/// How it travels to its target.
class IAnimMovingTween {
 public:
  virtual ~IAnimMovingTween() = default;
  /// No strategy flies to a bare position; these two do nothing.
  virtual void DoUIMoveAnim(UiRect&, Vec2 /*targetAnchorPosition*/, float /*moveTime*/, Action) {}
  virtual void DoMoveAnim(SceneObject&, Vec3 /*targetPosition*/, float /*moveTime*/, Action) {}
  virtual void DoUIMoveAnim(UiRect& movingUIObject, UiRect& targetUIObject, float moveTime,
                            Action callBack) = 0;
  virtual void DoMoveAnim(SceneObject& img, SceneObject& targetObject, float moveTime, Action callBack) = 0;
};

/// How the target answers its arrival.
class IAnimEndMovingTween {
 public:
  virtual ~IAnimEndMovingTween() = default;
  virtual void DoAnim(SceneObject& targetObject, float time, bool isDoEndCallBackInstantly,
                      Action callBack) = 0;
};

}  // namespace edgewise
