#pragma once

#include "engine/render/camera.h"
#include "engine/scene/event.h"

namespace edgewise {

/// Turns the first finger into taps and drags on one object of the world, which needs a collider. A touch
/// counts only when it starts on that object, and one that moves gives no click.
class TouchHandler final : public Component {
 public:
  struct TouchData {
    /// Screen pixels.
    Vec3 touchPoint{};
    /// Since the last point, times `sensitive`. Like `deltaCM`, only for a move.
    Vec3 deltaTranslation{};
    float deltaCM = 0;
    /// The main camera's, through `touchPoint`.
    edgewise::Ray ray;
  };

  // The steps of a gesture, which other sources of input may feed as well.
  void HandleTouchDown(Vec3 touchPoint);
  void HandleTouchMoved(Vec3 touchPoint);
  void HandleTouchEnded(Vec3 touchPoint);
  /// Called every frame while the pointer is not over the interface.
  void ListenTouch();
  /// The same for the primary pointer, which reports a move in every frame in which it is held.
  void ListenMouse();
  static bool IsPointerOverUI();

  /// Accepts touches that start anywhere.
  bool freeTouch = false;
  float sensitive = 0.5f;
  /// Its own object when left out.
  Ref<SceneObject> target;
  /// Raised after `onClick`.
  Event<> clickEvent;
  Signal<const TouchData&> onTouchBegan, onTouchMoved, onTouchEnded, onClick;

  bool isTouched = false;
  /// The current touch has left its starting point.
  bool Drag = false;
  float Threshold = 1;
  edgewise::Ray Ray;
  Ref<edgewise::Camera> Camera;

 private:
  void OnStart() override { Camera = edgewise::Camera::Main(); }
  void OnUpdate() override;
  void OnDisable() override { isTouched = false; }

  void Follow(Vec2 position, bool wasPressed, bool hasMoved, bool isDown);
  TouchData DataAt(Vec3 touchPoint) const {
    return {.touchPoint = touchPoint, .ray = Camera->ScreenPointToRay(touchPoint)};
  }
  bool HitsTarget(const edgewise::Ray& ray) const;

  Vec3 touchDown{}, touchMove{};

  EDGEWISE_FIELDS(TouchHandler, (Component), freeTouch, sensitive, target, clickEvent)
};

}  // namespace edgewise
