/*
 * Builds the interface's tweens from a getter and a setter handed to TweenProperty. Rectangles go
 * through their own setters, so that each step also moves the object or refreshes what lies below;
 * colours, alphas and fill amounts are written straight into their fields.
 */
#include "engine/ui/ui_tweens.h"

namespace edgewise {
namespace {

template <class Get, class Set, class T>
Tween TweenOn(Component& component, Get get, Set set, T to, float duration) {
  // The getters and setters passed in hold references into the component, so the tween is tied to
  // it by EndWith.
  return TweenProperty(component.Object(), get, set, to, duration).EndWith(component);
}

template <class T>
Tween TweenField(Component& component, T& field, T to, float duration) {
  return TweenOn(
      component, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}  // namespace

Tween AnchoredMoveTo(UiRect& rect, Vec2 position, float duration) {
  return TweenOn(
      rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, position, duration);
}

Tween AnchoredMoveTo(UiRect& rect, Axis axis, float coordinate, float duration) {
  // The other coordinate is read afresh at each step, so separate tweens can run along X and Y at
  // once.
  const bool isX = axis == Axis::X;
  return TweenOn(
      rect, [&rect, isX] { return rect.AnchoredPosition()[isX ? 0 : 1]; },
      [&rect, isX](float value) { isX ? rect.SetAnchoredX(value) : rect.SetAnchoredY(value); }, coordinate,
      duration);
}

Tween SizeTo(UiRect& rect, Vec2 size, float duration) {
  return TweenOn(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); }, size,
      duration);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  return TweenField(graphic, graphic.color.a, alpha, duration);
}

Tween FadeTo(UiGroup& group, float alpha, float duration) {
  return TweenField(group, group.alpha, alpha, duration);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
  return TweenField(graphic, graphic.color, color, duration);
}

Tween FillTo(Image& image, float amount, float duration) {
  return TweenField(image, image.fillAmount, amount, duration);
}

}  // namespace edgewise
