#pragma once

#include <initializer_list>

#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"

/// Small things that every screen does.
namespace edgewise {

/// Shows or hides a widget, given as its object or as one of its components.
struct Widget {
  Widget(const Ref<SceneObject>& object) : object(*object) {}
  template <std::derived_from<Component> T>
  Widget(const Ref<T>& component) : object(component->Object()) {}

  SceneObject& object;
};

inline void SetShown(Widget widget, bool isShown) {
  widget.object.SetActive(isShown);
}
inline bool IsShown(Widget widget) {
  return widget.object.IsActiveSelf();
}
inline void ShowAll(std::initializer_list<Widget> widgets) {
  for (const Widget widget : widgets) SetShown(widget, true);
}
inline void HideAll(std::initializer_list<Widget> widgets) {
  for (const Widget widget : widgets) SetShown(widget, false);
}

/// Shows the widget after real time. Started as a routine of its screen, it is called off with the screen.
inline Routine RevealAfter(float seconds, Ref<SceneObject> widget) {
  co_await RealSeconds(seconds);
  widget->SetActive(true);
}

/// Mark i of a row of key slots covers its key until the player holds more than i.
inline void MarkEmptyKeySlots(const std::vector<Ref<SceneObject>>& marks, int keysHeld) {
  for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i >= keysHeld);
}

}  // namespace edgewise
