/*
 * Finds the object or component that a reference in content means. The search starts at the object
 * in the node's scope; names are looked for below it and then below each ancestor, and later parts
 * of a path only below the part before. Failures are reported through the node that holds the
 * reference.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace edgewise {
namespace {

SceneObject& ScopeOf(const ContentNode& node) {
  const Ref<SceneObject> scope = node.Scope().As<SceneObject>();
  if (!scope) node.Expected("a template such as \"@kit/button\"");
  return *scope;
}

/// The shallowest object of that name below `parent`. Two at one depth are the author's to tell apart.
SceneObject* FindShallowest(const ContentNode& node, SceneObject& parent, std::string_view name) {
  std::vector<SceneObject*> level{&parent};
  while (!level.empty()) {
    std::vector<SceneObject*> next;
    // A whole level is gathered and checked before a match is returned, so a second object of that
    // name at the same depth is noticed. Deeper ones do not count, and `parent` itself is not
    // considered.
    for (const SceneObject* object : level)
      next.insert(next.end(), object->Children().begin(), object->Children().end());
    SceneObject* found = nullptr;
    for (SceneObject* object : next) {
      if (object->name != name) continue;
      if (found) node.Fail(fmt::format("\"{}\" could mean {} or {}", name, found->Path(), object->Path()));
      found = object;
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

// At each step what lies below the scope wins over the scope itself, so a child called "Panel" is
// found before an ancestor of that name.
SceneObject* FindNearest(const ContentNode& node, SceneObject& from, std::string_view name) {
  for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
    if (SceneObject* found = FindShallowest(node, *scope, name)) return found;
    if (scope->name == name) return scope.Get();
  }
  return nullptr;
}

SceneObject& ResolveTemplate(const ContentNode& node, std::string_view name) {
  try {
    return LoadTemplate(name);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

Component* FindOn(const SceneObject& object, ComponentTest isWanted) {
  for (const auto& component : object.Components()) {
    if (isWanted(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

SceneObject& ResolveObject(const ContentNode& node) {
  const std::string_view path = node.AsString();
  if (path.starts_with('@')) return ResolveTemplate(node, path.substr(1));
  SceneObject* object = &ScopeOf(node);
  // "Panel/Title" gives "Panel" at 0 and "Title" at 6, then stops at 12. Without a further slash
  // `find` returns npos, and substr cuts the rest to size.
  for (std::size_t start = 0; start <= path.size();) {
    const std::string_view name = path.substr(start, path.find('/', start) - start);
    if (name == "..")
      object = object->Parent().Get();
    else if (name != ".")
      object = start == 0 ? FindNearest(node, *object, name) : FindShallowest(node, *object, name);
    if (!object) node.Fail(fmt::format("no object \"{}\"", path));
    start += name.size() + 1;
  }
  return *object;
}

Component& ResolveComponent(const ContentNode& node, ComponentTest isWanted, std::string_view kind) {
  if (node.AsString() == "^") return NearestComponent(node, isWanted, kind);
  // The object is settled by name first. If it lacks the component, the search does not go on to
  // another object of the same name.
  Component* component = FindOn(ResolveObject(node), isWanted);
  if (!component)
    node.Fail(fmt::format("expected an object with a {}, but \"{}\" has none", kind, node.AsString()));
  return *component;
}

Component& NearestComponent(const ContentNode& node, ComponentTest isWanted, std::string_view kind) {
  Component* found = nullptr;
  // ForEachInTree visits the whole tree, so this check is what keeps the first match.
  const auto consider = [&](const SceneObject& object) {
    if (!found) found = FindOn(object, isWanted);
  };
  for (Ref<SceneObject> scope = ScopeOf(node); scope; scope = scope->Parent()) consider(*scope);
  // Reached without a match among the object and its ancestors; now whole trees are searched, from
  // the smallest outwards.
  for (Ref<SceneObject> scope = ScopeOf(node); scope && !found; scope = scope->Parent())
    scope->ForEachInTree(consider);
  if (!found) node.Fail(fmt::format("expected a {} somewhere near, found none", kind));
  return *found;
}

}  // namespace edgewise
