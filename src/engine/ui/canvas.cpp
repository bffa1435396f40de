/*
 * Fits an outermost canvas to the screen and leaves an inner one to its anchors. Loading, enabling
 * and a new inset all end in Refit, which refreshes the rectangle. Scale and inset are read from
 * the outermost canvas, so a whole tree shares them.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/ui/canvases.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_painter.h"

namespace edgewise {

void ReadValue(const ContentNode& node, Canvas& canvas) {
  ReadFields(node, canvas);
  // ScaleFactor divides by both sides.
  if (canvas.referenceSize.x <= 0 || canvas.referenceSize.y <= 0) node.Fail("referenceSize must be above 0");
  canvas.Refit();
}

float Canvas::ScaleFactor() const {
  const Canvas& top = Outermost();
  const Vec2 room = glm::max(Screen::Size() - Vec2(0, top.InsetPixels()), Vec2(1));
  // The smaller ratio lets both sides fit: 1080 x 2400 free pixels for 720 x 1280 units give
  // min(1.5, 1.875) = 1.5, with height to spare.
  return std::min(room.x / top.referenceSize.x, room.y / top.referenceSize.y);
}

float Canvas::BottomInset() {
  return Canvases::Current().BottomInset();
}

void Canvas::SetBottomInset(float pixels) {
  Canvases::Current().SetBottomInset(pixels);
}

void Canvas::Refit() {
  GetRect().Refresh();
}

void Canvas::OnEnable() {
  Canvases::Current().running.Add(*this);
  Engine::Local<UiInput>();
  Engine::Local<UiPainter>();
  Refit();
}

void Canvas::OnDisable() {
  Canvases::Current().running.Remove(*this);
}

const Canvas& Canvas::Outermost() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
  return above ? above->Outermost() : *this;
}

bool Canvas::FitToScreen(UiRect& rect) {
  // Keeping the last answer gives a canvas that has moved below another one pass to undo its
  // screen placement; later passes leave its anchors alone.
  const bool wasFitted = std::exchange(isFitted, IsOutermost());
  if (!isFitted && !wasFitted) return false;
  rect.anchorMin = rect.anchorPoint = rect.sizeDelta = Vec2(0);
  rect.anchorMax = Vec2(1);
  rect.pivot = Vec2(0.5f);
  if (!isFitted) {
    Object().SetLocalScale(1);
    Object().SetLocalPosition({});
    return false;
  }
  const Rect area{{0, InsetPixels()}, Screen::Size()};
  rect.anchorPoint = area.Center();
  rect.anchorSpan = area.Size() / ScaleFactor();
  Object().SetLocalScale(ScaleFactor());
  Object().SetPosition(Vec3(area.Center(), 0));
  return true;
}

EDGEWISE_COMPONENT(Canvas)

}  // namespace edgewise
