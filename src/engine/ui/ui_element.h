#pragma once

#include "engine/scene/event.h"
#include "engine/ui/ui_component.h"

namespace edgewise {

enum class UiAnimation { None, Fade, Pop, Slide };
EDGEWISE_ENUM(UiAnimation, None, Fade, Pop, Slide)

/// A screen or a part of one that comes and goes with an animation, in real time. Hiding ends by
/// deactivating its object; meanwhile it still stops taps, but none of its controls answers them.
class UiElement : public UiComponent {
 public:
  UiAnimation animation = UiAnimation::Fade;
  /// What pops or slides while the whole fades; the element itself when there is none.
  Ref<UiRect> panel;
  /// Where a slide starts, from the resting place.
  Vec2 slideFrom{0, -320};
  float showDuration = 0.3f, hideDuration = 0.15f;
  /// Hides at once when it starts, unless it has been shown by then.
  bool startHidden = false;
  /// Whether, once shown, it paints every pixel of the screen opaquely, so that nothing under it need be
  /// drawn.
  bool coversScreen = false;
  /// Raised when the animation is over.
  Event<> onShown, onHidden;

  /// Activates the object. During a hide, turns it round.
  void Show() { Appear(false); }
  void ShowInstantly() { Appear(true); }
  void Hide(bool instant = false);
  /// The forms of Hide that content can call.
  void Close() { Hide(); }
  void HideInstantly() { Hide(true); }

  /// Active and not on its way out.
  bool IsVisible() const { return Object().IsActive() && !IsHiding(); }
  bool IsHiding() const { return stage_ == Stage::Hiding; }
  bool IsAnimating() const { return stage_ == Stage::Showing || stage_ == Stage::Hiding; }
  /// Covers the screen now: it says it would, and it is neither coming nor going.
  bool CoversScreen() const { return coversScreen && Object().IsActive() && !IsAnimating(); }

  void Modify(UiState& state) const override;

 private:
  /// An object that is activated without Show stays at Rest, and is simply there.
  enum class Stage { Rest, Showing, Shown, Hiding };

  void OnStart() override;
  void OnDisable() override;

  void Appear(bool instant);
  void Animate(Stage stage, float presence, float duration, Ease ease, Action onDone);
  void Settle(Stage stage);

  Stage stage_ = Stage::Rest;
  float presence_ = 1;  ///< 0 when gone; a little above 1 in the overshoot of a pop.
  bool isUndecided_ = true;
  Tween tween_;

  EDGEWISE_FIELDS(UiElement, (UiComponent), animation, panel, slideFrom, showDuration, hideDuration,
                  startHidden, coversScreen, onShown, onHidden)
};

}  // namespace edgewise
