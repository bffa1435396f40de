#pragma once

#include <vector>

#include "engine/base/engine.h"
#include "engine/base/roster.h"
#include "engine/ui/canvas.h"

namespace edgewise {

/// An active object below a canvas, as it appears now.
struct UiNode {
  SceneObject* object;
  UiState state;
};

/// The running canvases. Keeps them fitted to the screen, and is the one source of the order in which the
/// interface is drawn and, backwards, hit.
class Canvases : public Tracked {
 public:
  enum class Poses { Show, Ignore };

  Canvases();
  static Canvases& Current() { return Engine::Local<Canvases>(); }

  /// Everything that is not faded out, back to front. Good until the next call or a change to the scene.
  const std::vector<UiNode>& InDrawingOrder(Poses poses);

  float BottomInset() const { return bottomInset_; }
  void SetBottomInset(float pixels);

  Roster<Canvas> running;

 private:
  void FollowScreen();
  void RefitAll();
  void Collect(SceneObject& object, UiState state);

  std::vector<UiNode> nodes_;
  Vec2 screenSize_{};
  float bottomInset_ = 0;
};

/// Visits the object's running components of one kind.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    if (T* found = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) visit(*found);
  }
}

/// The smallest upright rectangle around a transformed one.
Rect BoundsOnScreen(Rect local, const Mat4& toScreen);
/// Has a size below 0 when they do not meet.
inline Rect Overlap(Rect a, Rect b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace edgewise
