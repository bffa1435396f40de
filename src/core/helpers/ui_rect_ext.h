/*
 * Places UI rectangles by setting pivot, anchors, size and position together, and tests by their
 * corners whether they are on screen. The Pin constants are called like functions on a rectangle.
 * Both visibility tests rest on the same corner count.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_rect.h"

/// Pins a rectangle's pivot and anchors to one point of its parent. A size or position of zero is left
/// as it was.
namespace edgewise::UIRectExt {

struct Pin {
  void operator()(UiRect& rect, Vec2 size = {}, Vec2 anchorPosition = {}) const {
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
    if (size != Vec2(0)) rect.SetSizeDelta(size);
    if (anchorPosition != Vec2(0)) rect.SetAnchoredPosition(anchorPosition);
  }

  // In shares of the parent, from {0, 0} at the bottom left to {1, 1} at the top right.
  Vec2 point;
};

inline constexpr Pin TopLeft{{0, 1}}, TopCenter{{0.5f, 1}}, TopRight{{1, 1}};
inline constexpr Pin MidLeft{{0, 0.5f}}, MidCenter{{0.5f, 0.5f}}, MidRight{{1, 0.5f}};
inline constexpr Pin BottomLeft{{0, 0}}, BottomCenter{{0.5f, 0}}, BottomRight{{1, 0}};

// Unlike a Pin, this writes the size delta even when it is zero, so an earlier one is cleared.
inline void FitParent(UiRect& rect, Vec2 sizeDelta = {}) {
  rect.Object().SetLocalScale(1);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta(sizeDelta);
}

}  // namespace edgewise::UIRectExt

namespace edgewise::RendererExtensions {

// From 0 to 4. Only the corners are tested, not the area between them.
inline int CountCornersVisibleFrom(const UiRect& rect, const Camera& camera) {
  const auto isOnScreen = [&](Vec3 corner) {
    return Rect{{}, ScreenSize()}.Contains(camera.WorldToScreenPoint(corner));
  };
  return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), isOnScreen));
}

inline bool IsFullyVisibleFrom(const UiRect& rect, const Camera& camera) {
  return CountCornersVisibleFrom(rect, camera) == 4;
}

inline bool IsVisibleFrom(const UiRect& rect, const Camera& camera) {
  return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace edgewise::RendererExtensions
