/*
 * Keeps the table of component kinds and finds them by name, by C++ type or through an operation's
 * name. byName owns the entries, and the other two maps point into it, which works because a
 * std::map never moves its elements.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <typeindex>

#include "engine/scene/component.h"

namespace edgewise {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::map<std::type_index, const ComponentType*> byId;
  // The keys are views of the names inside the stored operations, so those vectors must not change
  // after registration.
  std::multimap<std::string_view, std::pair<const ComponentType*, const Operation*>> operations;
};

Registry& Types() {
  // Built on first use, so kinds can register during static initialisation in whatever order their
  // files come.
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterComponentType(ComponentType type) {
  Registry& registry = Types();
  const std::string name = type.name;
  const auto [entry, isNew] = registry.byName.emplace(name, std::move(type));
  if (!isNew) throw std::logic_error("two kinds of component are named " + name);
  const ComponentType& added = entry->second;
  registry.byId.emplace(*added.id, &added);
  for (const Operation& operation : added.operations)
    registry.operations.emplace(operation.name, std::pair(&added, &operation));
  return true;
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType& TypeOf(const Component& component) {
  const auto found = Types().byId.find(typeid(component));
  if (found == Types().byId.end())
    throw std::logic_error(TypeName(typeid(component)) + " is not a registered component");
  return *found->second;
}

const Operation* FindOperation(const Component& component, std::string_view name) {
  const Operation* inherited = nullptr;
  // The component's exact kind wins at once; otherwise a base's operation serves. SetEnabled,
  // registered for Component, is thus found for a derived kind that has none of its own.
  for (auto [entry, end] = Types().operations.equal_range(name); entry != end; ++entry) {
    const auto [type, operation] = entry->second;
    if (*type->id == typeid(component)) return operation;
    if (type->isInstance(component)) inherited = operation;
  }
  return inherited;
}

}  // namespace edgewise
