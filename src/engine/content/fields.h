#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

/// Lists, inside a class, its bases that have field lists and its own fields of any access. This one
/// list serves content loading, copying a template, saves and messages.
///
///     EDGEWISE_FIELDS(Door, (Component), speed, hinge)
///     EDGEWISE_FIELDS(Price, (), currency, value)
#define EDGEWISE_FIELDS(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// Gives an enumeration's values their names in content and saves. Goes after the enumeration, in its
/// namespace; the nested form goes in its class.
#define EDGEWISE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
#define EDGEWISE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace edgewise {

template <class T>
concept HasFields = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, pointerToMember)` for each field of T, those of its bases first.
template <HasFields T, class Visit>
void ForEachField(Visit&& visit) {
  namespace describe = boost::describe;
  boost::mp11::mp_for_each<describe::describe_bases<T, describe::mod_any_access>>(
      [&](auto base) { ForEachField<typename decltype(base)::type>(visit); });
  boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public>>(
      [&](auto field) { visit(field.name, field.pointer); });
}

/// Calls `visit(name, value)` for each named value of E.
template <NamedEnum E, class Visit>
void ForEachEnumerator(Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto enumerator) { visit(std::string_view(enumerator.name), enumerator.value); });
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  std::string_view found;
  ForEachEnumerator<E>([&](std::string_view name, E candidate) {
    if (candidate == value && found.empty()) found = name;
  });
  return found;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  std::optional<E> found;
  ForEachEnumerator<E>([&](std::string_view name, E candidate) {
    if (name == text) found = candidate;
  });
  return found;
}

}  // namespace edgewise
