#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/content/document.h"
#include "engine/content/fields.h"

/// `WriteValue(json, value)` is the reverse of ReadValue, for saves and messages. This header brings
/// in the whole JSON library: include it from .cpp files only.
namespace edgewise {

// The wrapper puts this namespace into the lookup of each call, so that overloads declared later count.
struct JsonSlot {
  Json& json;
};

template <class T>
Json ToJson(const T& value) {
  Json json;
  WriteValue(JsonSlot{json}, value);
  return json;
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>
void WriteValue(JsonSlot slot, const T& value) {
  slot.json = value;
}

inline void WriteValue(JsonSlot slot, DateTime value) {
  slot.json = value.ticks;
}

template <NamedEnum E>
void WriteValue(JsonSlot slot, E value) {
  slot.json = EnumName(value);
}

template <class T>
void WriteValue(JsonSlot slot, const std::optional<T>& value) {
  slot.json = value ? ToJson(*value) : Json();
}

template <class T>
void WriteValue(JsonSlot slot, const std::vector<T>& list) {
  slot.json = Json::array();
  for (const T& item : list) slot.json.push_back(ToJson(item));
}

template <class Key, class T, class Less>
void WriteValue(JsonSlot slot, const std::map<Key, T, Less>& map) {
  slot.json = Json::object();
  for (const auto& [key, value] : map) {
    const Json name = ToJson(key);
    slot.json[name.is_string() ? name.get<std::string>() : name.dump()] = ToJson(value);
  }
}

template <HasFields T>
void WriteValue(JsonSlot slot, const T& record) {
  slot.json = Json::object();
  ForEachField<T>([&](const char* name, auto field) { slot.json[name] = ToJson(record.*field); });
}

}  // namespace edgewise
