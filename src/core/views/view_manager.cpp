/*
 * Moves between full-screen views with a stack for the way back. Present hides the current view,
 * puts the new one on top and shows it; GoBack pops the top and shows the one beneath. Views that
 * the registry enrols arrive in RegisterView, which files them and then hides or presents them.
 */
#include "core/views/view_manager.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(ViewManager, Show, HideCurrentView, GoBack, Active, Deactive)

void ViewManager::OnStart() {
  Ins();
  views.LoadFromChildren();
}

void ViewManager::RegisterView(View& view) {
  views.Put(view);
  if (!view.showOnLoad) return view.Hide(true);
  view.UIElement().startHidden = false;
  Present(view, {});
}

Ref<View> ViewManager::ShowWithParams(const std::string& name, const ViewParams& params) {
  const Ref<View> view = views.FindOrLoad(name);
  if (view) Present(*view, params);
  return view;
}

void ViewManager::Present(View& view, const ViewParams& params) {
  if (CurrentView && !CurrentView->showAlways) CurrentView->Hide();
  // Drops the view and everything above it, so no view is stacked twice: with A, B, C, showing B
  // leaves A, B. For a new view the search gives the end, and nothing is erased.
  viewStacks.erase(std::ranges::find(viewStacks, Ref(view)), viewStacks.end());
  CurrentView = viewStacks.emplace_back(view);
  view.Show(params);
}

void ViewManager::GoBack() {
  if (viewStacks.size() < 2) return;
  if (CurrentView) CurrentView->Hide();
  viewStacks.pop_back();
  CurrentView = viewStacks.back();
  CurrentView->Show({});
}

void ViewManager::HideCurrentView() {
  // Empties CurrentView but leaves the stack alone, so the next Present has nothing to hide and
  // GoBack still pops this view.
  if (CurrentView && !CurrentView->showAlways) std::exchange(CurrentView, {})->Hide();
}

void ViewManager::HideView(std::string_view name, const Action& /*callback*/) {
  if (const Ref<View> view = views.Expect(name, "HideView")) view->Hide();
}

void ViewManager::HideAll(bool instant) {
  // Walks a copy, since Hide calls OnWillHide, and an override could change the stack.
  for (const Ref<View>& view : std::vector(viewStacks)) view->Hide(instant);
}

void ViewManager::Active() {
  if (CurrentView) CurrentView->Show({});
  if (background) background->ShowInstantly();
}

void ViewManager::Deactive() {
  if (CurrentView) CurrentView->Hide();
  if (background) background->Hide();
}

}  // namespace edgewise
