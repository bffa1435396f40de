#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/ui/ui_element.h"

namespace edgewise {

/// What a screen is shown with; each screen says what it expects.
using ViewParams = std::vector<std::any>;

/// The parameter at `index`, which must be exactly a T.
template <class T>
T ParamAt(const ViewParams& params, std::size_t index) {
  return std::any_cast<T>(params.at(index));
}

/// A screen that is made once and then shown and hidden by its name, through the UiElement of its object.
class BaseView : public Component {
 public:
  /// Activates the object, calls OnWillShow and plays the element's show animation.
  virtual void Show(const ViewParams& params);
  /// Calls OnWillHide; the element deactivates the object when its animation is over.
  void Hide(bool instant = false);
  /// The form of Hide that a button can be bound to.
  void Dismiss() { Hide(); }

  UiElement& UIElement();
  Vec2 CanvasSize() const;

  std::string name;
  /// A view that is shown as soon as it is registered.
  bool showOnLoad = false;
  /// A view that stays visible under the next one.
  bool showAlways = false;

 protected:
  virtual void OnWillShow(const ViewParams& params) = 0;
  virtual void OnWillHide() = 0;

 private:
  Ref<UiElement> uiElement;

  EDGEWISE_FIELDS(BaseView, (Component), name, showOnLoad, showAlways)
};

/// A full screen; see ViewManager.
class View : public BaseView {
 public:
  virtual void GoBack();
  void GoToView(const std::string& viewName);
  void ShowDialog(const std::string& dialogName);

 protected:
  void OnWillShow(const ViewParams&) override {}
  void OnWillHide() override {}

  EDGEWISE_FIELDS(View, (BaseView))
};

/// A pop-up over whatever is showing; see DialogManager.
class Dialog : public BaseView {
 protected:
  void OnWillShow(const ViewParams&) override {}
  void OnWillHide() override {}

  EDGEWISE_FIELDS(Dialog, (BaseView))
};

/// A view that can cover the loading of a scene.
class AbstractLoadingView : public View {
 public:
  /// From 0 to 1.
  virtual void SetPercent(float percent) = 0;
  virtual void DoShowAnim(Action onDone) = 0;
  virtual void DoHideAnim(Action onDone) = 0;

  EDGEWISE_FIELDS(AbstractLoadingView, (View))
};

}  // namespace edgewise
