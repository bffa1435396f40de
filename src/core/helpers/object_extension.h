#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

/// Operations on an object's children and components. Whatever they remove goes at the frame's end.
namespace edgewise::ObjectExtension {

/// On the same object, or else below it.
template <class T>
Ref<T> FindComponent(const Component& component) {
  return component.Object().GetInChildren<T>();
}

inline Ref<SceneObject> Find(const SceneObject& object, std::string_view name) {
  return object.Find(name);
}

inline std::vector<Ref<SceneObject>> FindAllChildren(const SceneObject& object) {
  return {object.Children().begin(), object.Children().end()};
}

inline void RemoveChild(const SceneObject& object, std::string_view name) {
  if (const Ref<SceneObject> child = object.Find(name)) child->Destroy();
}

inline void RemoveAllChildren(const SceneObject& object) {
  for (SceneObject* child : object.Children()) child->Destroy();
}
/// The children of the component's object.
inline void RemoveAllChildren(const Component& component) {
  RemoveAllChildren(component.Object());
}
/// Removal waits for the frame's end whether forced or not, as it always does while the game runs.
inline void RemoveAllChildren(const SceneObject& object, bool /*forceDestroy*/) {
  RemoveAllChildren(object);
}

template <class T>
void RemoveComponent(const SceneObject& object) {
  if (const Ref<T> component = object.Get<T>()) component->DestroyComponent();
}

template <class T>
void RemoveComponents(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<T*>(component.get())) component->DestroyComponent();
  }
}

/// All but the interface rectangle, which places the object and cannot go while it exists.
inline void RemoveAllComponents(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!dynamic_cast<UiRect*>(component.get())) component->DestroyComponent();
  }
}

}  // namespace edgewise::ObjectExtension
