#pragma once

#include <array>

#include "engine/scene/component.h"

namespace edgewise {

/// The usual places of a rectangle in its parent.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Stretch,
  StretchTop,
  StretchMiddle,
  StretchBottom,
  StretchLeft,
  StretchCenter,
  StretchRight,
  Screen  ///< Stretch, and on behind the bottom inset: for backdrops whose parent fills the canvas.
};
EDGEWISE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch,
              StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Screen)

/// Distances inwards from the four edges. Content writes [left, top, right, bottom], or one number.
struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  Rect Inside(Rect outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }
  friend void ReadValue(const ContentNode& node, Margins& margins);
};

/// The rectangle of an interface object, hung between two anchors in the nearest rectangle above it.
/// Anchors and the pivot are fractions from the bottom left. The pivot lies at the object's position, so
/// the anchored, local and world positions are three views of one place, and any of them may be set.
/// Every change takes effect at once, on everything below as well.
class UiRect : public Component {
 public:
  /// The object's rectangle; one that has none gets one.
  static UiRect& Of(SceneObject& object) { return object.GetOrAdd<UiRect>(); }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// These keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 fraction);
  /// Sets the anchors and the pivot. Along a stretched axis it then fills the parent exactly.
  void SetAnchor(Anchor anchor);
  /// Places the edges inside the anchors, along the axes that stretch.
  void SetMargins(Margins margins);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  /// How much larger it is than the span of its anchors: the size itself unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return bounds.Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan); }

  /// In the object's own space, whose origin is the pivot.
  Rect Bounds() const { return bounds; }
  /// Below a canvas, world positions are screen pixels.
  Vec3 WorldCenter() const { return Object().ToWorld(Vec3(bounds.Center(), 0)); }
  /// Clockwise from the bottom left.
  std::array<Vec3, 4> WorldCorners() const;

  friend void ReadValue(const ContentNode& node, UiRect& rect);

 private:
  friend class Canvas;

  void OnEnable() override;
  void OnDisable() override { RearrangeSiblings(); }
  void OnParentChanged(Keep keep) override;

  /// Follows the parent's rectangle, and passes the change on.
  void Refresh();
  void FollowAnchors();
  Rect ParentBounds() const;
  void RearrangeSiblings() const;
  static void RefreshBelow(const SceneObject& object);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100};
  bool coversInset = false;
  // Derived, but listed so that a copy starts out in step with its copied position.
  Vec2 anchorPoint{0}, anchorSpan{0};
  Rect bounds{Vec2(-50), Vec2(50)};

  EDGEWISE_FIELDS(UiRect, (Component), anchorMin, anchorMax, pivot, sizeDelta, coversInset, anchorPoint,
                  anchorSpan, bounds)
};

}  // namespace edgewise
