#pragma once

#include "engine/content/document.h"
#include "engine/content/library.h"
#include "engine/scene/component.h"

/// How content writes a Ref:
///
///     "Title"          the nearest object of that name: the search starts below the object that holds
///                      the field and widens one ancestor at a time
///     "Panel/Title"    each further name is looked for below the one before
///     ".", ".."        the object itself, its parent; both may start a path
///     "^"              the nearest component of the field's kind, ancestors first
///     "@kit/button"    the root of the template templates/kit/button.json, or of "@models/key.glb"
///     null             none
///
/// A Ref to a component means that component of the object.
namespace edgewise {

using ComponentTest = bool (*)(const Component&);

SceneObject& ResolveObject(const ContentNode& node);
Component& ResolveComponent(const ContentNode& node, ComponentTest isWanted, std::string_view kind);
Component& NearestComponent(const ContentNode& node, ComponentTest isWanted, std::string_view kind);

template <class T>
bool IsComponentOf(const Component& component) {
  return std::is_same_v<T, Component> || dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
void ReadValue(const ContentNode& node, Ref<T>& ref) {
  if (detail::NamesOnly::IsOn()) return;
  if (node.IsNull()) {
    ref = {};
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    ref = ResolveObject(node);
  } else {
    ref = static_cast<T&>(ResolveComponent(node, IsComponentOf<T>, TypeName(typeid(T))));
  }
}

}  // namespace edgewise
