/*
 * Reads the basic kinds of value from content nodes and expands links in lists. The overloads
 * leave the test of the kind to the node and assign only after a successful read, so a failure
 * leaves the old value. The templates of the header build on them for lists, maps and records.
 */
#include "engine/content/read.h"

#include <fmt/core.h>

namespace edgewise {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const ContentNode& node) {
  // One number fills every axis: 2 becomes (2, 2, 2).
  if (node.IsNumber()) return glm::vec<N, float>(node.AsFloat());
  // Anything but a list counts as an empty one, so that a wrong kind and a wrong length give the
  // same message.
  const auto items = node.IsArray() ? node.Items() : std::vector<ContentNode>();
  if (items.size() != N) node.Expected(fmt::format("a list of {} numbers", N));
  glm::vec<N, float> vector{};
  for (int axis = 0; axis < N; ++axis) vector[axis] = items[axis].AsFloat();
  return vector;
}

}  // namespace

void ReadValue(const ContentNode& node, bool& value) {
  value = node.AsBool();
}

void ReadValue(const ContentNode& node, float& value) {
  value = node.AsFloat();
}

void ReadValue(const ContentNode& node, double& value) {
  value = node.AsDouble();
}

void ReadValue(const ContentNode& node, std::string& value) {
  value = node.AsString();
}

void ReadValue(const ContentNode& node, Vec2& value) {
  value = ReadVector<2>(node);
}

void ReadValue(const ContentNode& node, Vec3& value) {
  value = ReadVector<3>(node);
}

void ReadValue(const ContentNode& node, Vec4& value) {
  value = ReadVector<4>(node);
}

void ReadValue(const ContentNode& node, Quat& value) {
  value = FromEuler(ReadVector<3>(node));
}

void ReadValue(const ContentNode& node, Color& value) {
  const auto color = node.IsString() ? Color::Parse(node.AsString()) : std::nullopt;
  if (!color) node.Expected("a colour such as \"#ff8800\"");
  value = *color;
}

void ReadValue(const ContentNode& node, DateTime& value) {
  value.ticks = node.AsInteger(0, DateTime::kMaxTicks);
}

std::vector<ContentNode> detail::LinkedItems(const ContentNode& node) {
  const auto isLink = [](const ContentNode& value) {
    // In saves and messages, which ignore unknown keys, such a text stays plain data.
    return value.Source().RejectsUnknownKeys() && value.IsString() && value.AsString().starts_with('@') &&
           value.AsString().ends_with(".json");
  };
  std::vector<ContentNode> items;
  // A link in place of the whole list is treated as a list of that one link.
  for (const ContentNode& item : isLink(node) ? std::vector{node} : node.Items()) {
    // With [1, 2] in a.json, ["@a.json", 5] gives 1, 2, 5. Links inside the linked file are not
    // followed. Its items take the scope of the link, and stay valid because the library keeps the
    // document.
    const std::vector<ContentNode> found =
        isLink(item) ? ReadContentJson(item.AsString().substr(1)).Root().WithScope(item.Scope()).Items()
                     : std::vector{item};
    items.insert(items.end(), found.begin(), found.end());
  }
  return items;
}

void detail::FailChoice(const ContentNode& node, std::string_view problem, std::string_view names) {
  // Must come first: an empty text has no separator to cut off, and substr(2) would throw.
  if (names.empty()) node.Fail(fmt::format("{}; expected none", problem));
  node.Fail(fmt::format("{}; expected one of {}", problem, names.substr(2)));
}

}  // namespace edgewise
