#pragma once

#include "engine/scene/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"

/// Tweens of the interface. Their target is the component's object, so `KillTweens(object)` stops them.
namespace edgewise {

Tween AnchoredMoveTo(UiRect& rect, Vec2 position, float duration);
/// Along X or Y.
Tween AnchoredMoveTo(UiRect& rect, Axis axis, float coordinate, float duration);
/// Of the size delta.
Tween SizeTo(UiRect& rect, Vec2 size, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
Tween FadeTo(UiGroup& group, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween FillTo(Image& image, float amount, float duration);

}  // namespace edgewise
