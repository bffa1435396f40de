#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/content/document.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"

/// `ReadValue(node, value)` fills a value from JSON. Another type becomes readable by a field list, or
/// by an overload of its own in this namespace. A record keeps the fields that the JSON leaves out; a
/// list or a map is replaced whole.
namespace edgewise {

void ReadValue(const ContentNode& node, bool& value);
void ReadValue(const ContentNode& node, float& value);
void ReadValue(const ContentNode& node, double& value);
void ReadValue(const ContentNode& node, std::string& value);
/// A vector is a list of numbers, or one number for every axis.
void ReadValue(const ContentNode& node, Vec2& value);
void ReadValue(const ContentNode& node, Vec3& value);
void ReadValue(const ContentNode& node, Vec4& value);
/// Euler angles.
void ReadValue(const ContentNode& node, Quat& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const ContentNode& node, Color& value);
/// Ticks.
void ReadValue(const ContentNode& node, DateTime& value);

namespace detail {

/// The items of a list, with those of the files that it links to.
std::vector<ContentNode> LinkedItems(const ContentNode& node);

/// Fails with `names`, which starts with a separator of two characters, as the choices.
[[noreturn]] void FailChoice(const ContentNode& node, std::string_view problem, std::string_view names);

template <NamedEnum E>
E ReadEnumName(const ContentNode& node, std::string_view text) {
  if (const auto value = ParseEnum<E>(text)) return *value;
  std::string names;
  ForEachEnumerator<E>([&](std::string_view name, E) { (names += ", ") += name; });
  FailChoice(node, "unknown value \"" + std::string(text) + "\"", names);
}

}  // namespace detail

template <std::integral T>
void ReadValue(const ContentNode& node, T& value) {
  constexpr std::uint64_t kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
  value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kMax));
}

template <NamedEnum E>
void ReadValue(const ContentNode& node, E& value) {
  value = detail::ReadEnumName<E>(node, node.AsString());
}

template <class T>
void ReadValue(const ContentNode& node, std::optional<T>& value) {
  if (node.IsNull()) return value.reset();
  ReadValue(node, value ? *value : value.emplace(T()));
}

/// In content, a long list may stand in a file of its own: "@settings/GameConfig/levels.json". Such a link
/// among a list's items stands for all the items of that file.
template <class T>
void ReadValue(const ContentNode& node, std::vector<T>& list) {
  const std::vector<ContentNode> items = detail::LinkedItems(node);
  list.clear();
  list.reserve(items.size());
  for (const ContentNode& item : items) ReadValue(item, list.emplace_back());
}

template <class T, std::size_t N>
void ReadValue(const ContentNode& node, std::array<T, N>& list) {
  const std::vector<ContentNode> items = node.Items();
  if (items.size() != N) node.Expected("a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) ReadValue(items[i], list[i]);
}

/// Keys are texts, enumerators or whole numbers.
template <class Key, class T, class Less>
void ReadValue(const ContentNode& node, std::map<Key, T, Less>& map) {
  map.clear();
  for (const auto& [key, member] : node.Members()) {
    if constexpr (NamedEnum<Key>) {
      ReadValue(member, map[detail::ReadEnumName<Key>(member, key)]);
    } else if constexpr (std::integral<Key>) {
      Key number{};
      ReadValue(Document::Parse(node.Source().Name(), key).Root(), number);
      ReadValue(member, map[number]);
    } else {
      ReadValue(member, map[Key(key)]);
    }
  }
}

/// An asset's name, null for none, or, where its type allows, the asset itself.
template <class T>
requires requires(const std::string& name) {
  T::Load(name);
}
void ReadValue(const ContentNode& node, Asset<T>& asset) {
  if (node.IsNull()) return asset.reset();
  if constexpr (requires { T::Read(node); }) {
    if (detail::NamesOnly::IsOn() && !node.IsString()) return;
    if (!node.IsString()) return void(asset = T::Read(node));
  }
  const std::string& name = node.AsString();
  if (detail::NamesOnly::IsOn()) return;
  try {
    asset = LoadAsset<T>(name);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

/// Reads an object's members into the fields of the same names.
template <HasFields T>
void ReadFields(const ContentNode& node, T& record) {
  for (const auto& [key, member] : node.Members()) {
    bool isKnown = false;
    ForEachField<T>([&, &key = key, &member = member](const char* name, auto field) {
      if (key != name) return;
      ReadValue(member, record.*field);
      isKnown = true;
    });
    if (isKnown || !node.Source().RejectsUnknownKeys()) continue;
    std::string names;
    ForEachField<T>([&](const char* name, auto) { (names += ", ") += name; });
    detail::FailChoice(member, "unknown key", names);
  }
}

/// A record with `void Check(const ContentNode&) const` is asked, once read, to refuse bad values
/// through the node's Fail.
template <HasFields T>
void ReadValue(const ContentNode& node, T& record) {
  ReadFields(node, record);
  if constexpr (requires { record.Check(node); }) {
    if (!detail::NamesOnly::IsOn()) record.Check(node);
  }
}

template <class T>
T ReadAs(const ContentNode& node) {
  T value{};
  ReadValue(node, value);
  return value;
}

}  // namespace edgewise
