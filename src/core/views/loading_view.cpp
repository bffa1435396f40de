#include "core/views/loading_view.h"

#include "core/views/view_manager.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(LoadingView)

void LoadingView::SetPercent(float percent) {
  bar->fillAmount = percent;
  ViewManager& views = *ViewManager::Ins();
  if (percent >= 1 && views.CurrentView == Ref<View>(this)) views.HideCurrentView();
}

// These routines are not the component's own, which would end when the hidden object is deactivated.
void LoadingView::DoShowAnim(Action onDone) {
  edgewise::StartRoutine(this, AfterAnimation(std::move(onDone)));
}

void LoadingView::DoHideAnim(Action onDone) {
  Hide();
  edgewise::StartRoutine(this, AfterAnimation(std::move(onDone)));
}

Routine LoadingView::AfterAnimation(Action onDone) {
  co_await Until([this] { return !UIElement().IsAnimating(); });
  onDone();
}

}  // namespace edgewise
