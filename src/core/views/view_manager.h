#pragma once

#include "core/singletons/singleton_mono.h"
#include "core/views/screen_registry.h"

namespace edgewise {

/// Shows one full-screen view at a time, and keeps the way back to the earlier ones. Views come from its
/// descendants, or on first demand from the templates "UI/Views/<name>View".
class ViewManager final : public SingletonMono<ViewManager> {
 public:
  static constexpr const char* viewDir = "UI/Views/";

  void Show(const std::string& name) { ShowWithParams(name, {}); }
  /// Empty, and a fault, for an unknown name.
  Ref<View> ShowWithParams(const std::string& name, const ViewParams& params);

  /// Loads nothing. Throws std::bad_cast for a view of another class.
  template <class T = View>
  Ref<T> FindView(std::string_view name) const {
    const Ref<View> view = views.Expect(name, "FindView");
    return view ? &dynamic_cast<T&>(*view) : nullptr;
  }

  void HideCurrentView();
  /// Leaves the stack and the current view as they are. `callback` is never called.
  void HideView(std::string_view name, const Action& callback = {});
  void HideAll(bool instant);
  /// Does nothing on the first view of the stack.
  void GoBack();
  /// Shows the current view and the background again, or hides them.
  void Active();
  void Deactive();
  void LoadFromResources() { views.LoadFromResources(); }

  const std::vector<Ref<View>>& Stack() const { return viewStacks; }

  Ref<UiElement> background;
  Ref<View> CurrentView;

 private:
  void OnStart() override;
  void RegisterView(View& view);
  void Present(View& view, const ViewParams& params);

  ScreenRegistry<View> views{*this, viewDir, "View", [this](View& view) { RegisterView(view); }};
  std::vector<Ref<View>> viewStacks;

  EDGEWISE_FIELDS(ViewManager, (SingletonMono<ViewManager>), background)
};

}  // namespace edgewise
