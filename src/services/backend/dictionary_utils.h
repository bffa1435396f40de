#pragma once

#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/backend/message.h"

/// Maps the field list of a message to and from a payload. Unlike content and saves, a server may send a
/// number as a text or a switch as a number. This header brings in the whole JSON library.
namespace edgewise::Qornet {

namespace Extension {
template <class T>
inline constexpr bool IsGenericList = false;
template <class T>
inline constexpr bool IsGenericList<std::vector<T>> = true;
}  // namespace Extension

namespace DictionaryUtils {
namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

[[noreturn]] void Expected(std::string_view what, const Payload& found);
bool ToBool(const Payload& value);
double ToReal(const Payload& value);
std::int64_t ToInteger(const Payload& value, std::int64_t min, std::int64_t max);
std::string ToText(const Payload& value);

}  // namespace detail

/// An absent text becomes null; any other absent field is left out.
template <class T>
Payload encode(const T& value) {
  if constexpr (detail::kIsOptional<T>) {
    return value ? encode(*value) : Payload();
  } else if constexpr (Extension::IsGenericList<T>) {
    Payload list = Payload::array();
    for (const auto& item : value) list.push_back(encode(item));
    return list;
  } else if constexpr (HasFields<T>) {
    Payload record = Payload::object();
    ForEachField<T>([&]<class Field, class Class>(const char* name, Field Class::*field) {
      Payload member = encode(value.*field);
      if (!member.is_null() || std::is_same_v<Field, MessageText>) record[name] = std::move(member);
    });
    return record;
  } else {
    return value;
  }
}

/// Fills the fields that the payload names, and ignores its other keys. A field that is itself a Payload
/// takes a map as it is. Throws PayloadError at the first value that does not fit.
template <class T>
void Decode(T& value, const Payload& payload) {
  if constexpr (detail::kIsOptional<T>) {
    payload.is_null() ? value.reset() : Decode(value.emplace(), payload);
  } else if constexpr (Extension::IsGenericList<T>) {
    if (!payload.is_array()) detail::Expected("a list", payload);
    value.clear();
    for (const Payload& item : payload) Decode(value.emplace_back(), item);
  } else if constexpr (HasFields<T>) {
    if (!payload.is_object()) detail::Expected("a record", payload);
    ForEachField<T>([&](const char* name, auto field) {
      if (payload.contains(name)) Decode(value.*field, payload[name]);
    });
  } else if constexpr (std::is_same_v<T, Payload>) {
    if (!payload.is_object()) detail::Expected("a map", payload);
    value = payload;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = detail::ToBool(payload);
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(
        detail::ToInteger(payload, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(detail::ToReal(payload));
  } else {
    value = detail::ToText(payload);
  }
}

/// On one line; bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Payload& payload);

}  // namespace DictionaryUtils
}  // namespace edgewise::Qornet
