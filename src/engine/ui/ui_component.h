#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace edgewise {

/// A passing change to how an object is drawn. It moves neither the object nor the place where a tap hits
/// it, so it never fights with game code that does.
struct UiPose {
  Vec2 offset{0};
  float scale = 1;
  float angle = 0;
};

/// What an object of the interface inherits from those above it.
struct UiState {
  Mat4 toScreen{1};
  std::optional<Rect> clip;  ///< In screen pixels.
  float alpha = 1;
  int sortOrder = 0;
  bool isGrey = false;
  bool isInteractable = true;
  bool blocks = true;
  /// False while the walk is for hit testing, which sees no poses.
  bool showsPoses = true;
  /// A pose that waits for the walk to reach an object further down.
  const SceneObject* awaited = nullptr;
  UiPose awaitedPose;

  /// Scales and turns about `center`, in the object's own space.
  void Apply(const UiPose& pose, Vec2 center);
};

/// Base of the components that make up the interface; each works on its object's rectangle.
class UiComponent : public Component {
 public:
  UiRect& GetRect() const;

  /// Changes the state of its object and of all below. Asked while it runs.
  virtual void Modify(UiState&) const {}
  /// The area, in the object's own space, in which it catches taps.
  virtual std::optional<Rect> HitArea() const { return {}; }

 protected:
  void OnCreate() override { GetRect(); }

 private:
  mutable Ref<UiRect> rect_;

  EDGEWISE_FIELDS(UiComponent, (Component))
};

}  // namespace edgewise
