#include "engine/content/read.h"

#include <fmt/core.h>

namespace edgewise {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const ContentNode& node) {
  if (node.IsNumber()) return glm::vec<N, float>(node.AsFloat());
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

ContentNode detail::FollowLink(const ContentNode& node) {
  const bool isLink =
      node.Source().RejectsUnknownKeys() && node.IsString() && node.AsString().starts_with('@');
  return isLink ? ReadContentJson(node.AsString().substr(1)).Root().WithScope(node.Scope()) : node;
}

void detail::FailChoice(const ContentNode& node, std::string_view problem, std::string_view names) {
  if (names.empty()) node.Fail(fmt::format("{}; expected none", problem));
  node.Fail(fmt::format("{}; expected one of {}", problem, names.substr(2)));
}

}  // namespace edgewise
