/*
 * Builds the run-time description of a component type: how to create, recognize, read and copy it,
 * visit its references and call its operations by name. The macro registers that description while
 * static variables are initialized. Copying a component uses `create`, then `copyFields`, then
 * `visitRefs`, since copied references still point at the originals until they are visited.
 */
#pragma once

#include "engine/content/read.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/event.h"
#include "engine/scene/references.h"

/// Makes a kind of component known by its name, in its .cpp file at namespace scope. After the kind come
/// the public member functions that content and messages may call by name; each takes nothing, or one
/// bool, number, text or named enumerator.
///
///     EDGEWISE_COMPONENT(Door, Open, SetSpeed)
#define EDGEWISE_COMPONENT(Type, ...)                                                \
  [[maybe_unused]] static const bool kIsRegistered##Type =                           \
      ::edgewise::RegisterComponentType(::edgewise::detail::DescribeComponent<Type>( \
          #Type, {BOOST_DESCRIBE_PP_FOR_EACH(EDGEWISE_OPERATION, Type, __VA_ARGS__)}));
// The method is a template argument, so the lambdas made from it need no captures. An overloaded
// name will not do, as its address would be ambiguous.
#define EDGEWISE_OPERATION(Type, Name) ::edgewise::detail::DescribeOperation<Type, &Type::Name>(#Name),

namespace edgewise::detail {

// Goes through fields, optionals, pairs and ranges until it reaches references; a type that fits
// no branch is skipped. Map entries are visited by value only, never by key.
template <class T>
void VisitRefs(T& value, const RefVisitor& visit) {
  if constexpr (std::is_base_of_v<AnyRef, T>) {
    visit(value);
  } else if constexpr (requires { value.bindings.front().operation; }) {
    value.Clear();  // Handlers added at run time belong to the original.
    for (Binding& binding : value.bindings) visit(binding.target);
  } else if constexpr (HasFields<T>) {
    ForEachField<T>([&](const char*, auto field) { VisitRefs(value.*field, visit); });
  } else if constexpr (requires { value.has_value(); }) {
    if (value) VisitRefs(*value, visit);
  } else if constexpr (requires { value.second; }) {
    VisitRefs(value.second, visit);
  } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
    for (auto& item : value) VisitRefs(item, visit);
  }
}

// Yields nothing when the argument holds another kind: a bool is not taken for a number. Numbers
// travel as double, so 2.7 becomes 2 for an int parameter. The test for bool comes first because
// bool counts as arithmetic too.
template <class T>
std::optional<T> Convert(const Argument& argument) {
  if constexpr (NamedEnum<T>) {
    const auto* name = std::get_if<std::string>(&argument);
    return name ? ParseEnum<T>(*name) : std::nullopt;
  } else {
    using Carried = std::conditional_t<std::is_same_v<T, bool>, bool,
                                       std::conditional_t<std::is_arithmetic_v<T>, double, std::string>>;
    const auto* value = std::get_if<Carried>(&argument);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
  }
}

// Used only inside decltype, so it needs no body. Dropping const and & turns `const std::string&`
// into a type that std::optional can hold.
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

template <class T, auto kMethod>
Operation DescribeOperation(const char* name) {
  // A method without parameters accepts any argument and ignores it.
  if constexpr (std::is_invocable_v<decltype(kMethod), T&>) {
    return {name, [](const Argument&) { return true; },
            [](Component& component, const Argument&) { (static_cast<T&>(component).*kMethod)(); }};
  } else {
    using Parameter = decltype(ParameterOf(kMethod));
    // The first function tells whether the argument fits, and has to be asked before the second:
    // there value() throws if the conversion fails.
    return {name, [](const Argument& argument) { return Convert<Parameter>(argument).has_value(); },
            [](Component& component, const Argument& argument) {
              (static_cast<T&>(component).*kMethod)(Convert<Parameter>(argument).value());
            }};
  }
}

template <class T>
ComponentType DescribeComponent(const char* name, std::vector<Operation> operations) {
  static_assert(HasFields<T>, "a component needs EDGEWISE_FIELDS, if only to name its base");
  ComponentType type{name, &typeid(T)};
  // An abstract type cannot be made, so its `create` is left unset.
  if constexpr (!std::is_abstract_v<T>)
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  type.isInstance = IsComponentOf<T>;
  type.read = [](const ContentNode& node, Component& component) {
    ReadValue(node, static_cast<T&>(component));
  };
  // Both components must be of type T, as the casts are not checked. Only described fields are
  // assigned; other members keep what the new component was created with.
  type.copyFields = [](const Component& from, Component& to) {
    ForEachField<T>(
        [&](const char*, auto field) { static_cast<T&>(to).*field = static_cast<const T&>(from).*field; });
  };
  type.visitRefs = [](Component& component, const RefVisitor& visit) {
    VisitRefs(static_cast<T&>(component), visit);
  };
  type.operations = std::move(operations);
  return type;
}

}  // namespace edgewise::detail
