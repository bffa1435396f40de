#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace edgewise {

class Component;
class ContentNode;

/// What an event or content hands to an operation. An enumerator travels as its name.
using Argument = std::variant<std::monostate, bool, double, std::string>;

/// A member function that content, messages and animation events can call by name.
struct Operation {
  std::string name;
  bool (*accepts)(const Argument&);
  void (*call)(Component&, const Argument&);
};

using RefVisitor = std::function<void(AnyRef&)>;

/// All that the engine knows of one kind of component; made by EDGEWISE_COMPONENT.
struct ComponentType {
  std::string name;
  const std::type_info* id;
  std::unique_ptr<Component> (*create)();  ///< Null for an abstract kind.
  bool (*isInstance)(const Component&);
  void (*read)(const ContentNode&, Component&);
  void (*copyFields)(const Component& from, Component& to);
  void (*visitRefs)(Component&, const RefVisitor&);
  std::vector<Operation> operations;
};

/// Called while the program starts; the table never changes afterwards.
bool RegisterComponentType(ComponentType type);
const ComponentType* FindComponentType(std::string_view name);
/// Throws for a kind that was never registered.
const ComponentType& TypeOf(const Component& component);
/// An operation of the component's kind or of one of its bases, or null.
const Operation* FindOperation(const Component& component, std::string_view name);

}  // namespace edgewise
