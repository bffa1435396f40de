/*
 * Holds the show and hide sequence that views and dialogs share, and forwards a view's navigation
 * calls to the managers. Showing and hiding each run the subclass hook first and then hand over to
 * the UiElement, which is looked up on first use and kept.
 */
#include "core/views/base_view.h"

#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"

namespace edgewise {

EDGEWISE_COMPONENT(BaseView, Dismiss)
EDGEWISE_COMPONENT(View, GoBack, GoToView, ShowDialog)
EDGEWISE_COMPONENT(Dialog)

void BaseView::Show(const ViewParams& params) {
  // An earlier hide leaves the object inactive, so it is activated before the hook and the
  // animation.
  Object().SetActive(true);
  OnWillShow(params);
  UIElement().Show();
}

void BaseView::Hide(bool instant) {
  OnWillHide();
  UIElement().Hide(instant);
}

UiElement& BaseView::UIElement() {
  if (!uiElement) uiElement = Get<UiElement>();
  return *uiElement;
}

Vec2 BaseView::CanvasSize() const {
  return Object().GetInParents<Canvas>()->Size();
}

void View::GoBack() {
  ViewManager::Ins()->GoBack();
}

void View::GoToView(const std::string& viewName) {
  ViewManager::Ins()->Show(viewName);
}

void View::ShowDialog(const std::string& dialogName) {
  DialogManager::Ins()->Show(dialogName);
}

}  // namespace edgewise
