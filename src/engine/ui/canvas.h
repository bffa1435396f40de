#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace edgewise {

/// The top of a tree of interface objects, drawn over every camera. It covers the screen above the bottom
/// inset, scaled so that all of its reference size fits; world positions below it are screen pixels from
/// the bottom left. A canvas below another one just stretches over its parent.
class Canvas : public UiComponent {
 public:
  /// Higher ones are drawn later and hit first. Without one, a canvas takes that of the canvas above, or 0.
  std::optional<int> sortOrder;
  Vec2 referenceSize{720, 1280};
  /// For the canvas that shows what the inset makes room for.
  bool ignoresInset = false;

  /// In canvas units.
  Vec2 Size() const { return GetRect().Size(); }
  /// Screen pixels for each canvas unit.
  float ScaleFactor() const;
  bool IsOutermost() const { return &Outermost() == this; }

  /// Pixels at the bottom of the screen that every canvas keeps clear of, such as a banner's.
  static float BottomInset();
  static void SetBottomInset(float pixels);
  /// That inset in this canvas's units.
  float InsetUnits() const { return Outermost().InsetPixels() / ScaleFactor(); }

  void Modify(UiState& state) const override { state.sortOrder = sortOrder.value_or(state.sortOrder); }
  /// Takes up a change of the screen or of its own fields.
  void Refit();

  friend void ReadValue(const ContentNode& node, Canvas& canvas);

 private:
  friend class UiRect;

  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Outermost() const;
  float InsetPixels() const { return ignoresInset ? 0 : BottomInset(); }
  /// False for an inner canvas, which its anchors place.
  bool FitToScreen(UiRect& rect);

  /// True until it has been seen below another canvas; listed for the sake of copies.
  bool isFitted = true;

  EDGEWISE_FIELDS(Canvas, (UiComponent), sortOrder, referenceSize, ignoresInset, isFitted)
};

}  // namespace edgewise
