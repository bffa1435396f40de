/*
 * Parses JSON text into a Document and hands out typed views of its values. A node is only a pair
 * of pointers and a scope, so making one is cheap and copies no JSON. Each As function tests the
 * kind before it reads; a mismatch goes through Expected to Fail, which only then searches the
 * tree for the value's path and throws.
 */
#include "engine/content/document.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace edgewise {
namespace {

constexpr int kMaxDepth = 100;
constexpr std::size_t kLongestQuote = 40;

/// The way from `from` down to `wanted`. Nodes carry no path, since only an error needs one.
std::optional<std::string> PathTo(const Json& from, const Json& wanted) {
  // Compares addresses, not contents, since equal values may stand in several places.
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    const auto rest = PathTo(item.value(), wanted);
    if (!rest) continue;
    // Builds the path from the inside out: the speed of the third level becomes ".speed", then
    // "[2].speed", then ".levels[2].speed". Fail drops the leading dot.
    return fmt::format(fmt::runtime(from.is_array() ? "[{}]{}" : ".{}{}"), item.key(), *rest);
  }
  return std::nullopt;
}

std::string Describe(const Json& json) {
  if (json.is_object()) return "an object";
  if (json.is_array()) return fmt::format("a list of {}", json.size());
  // Escaping everything beyond ASCII means that the cut cannot split a character, and `replace`
  // keeps invalid UTF-8 from throwing while an error is being reported.
  return json.dump(-1, ' ', true, Json::error_handler_t::replace).substr(0, kLongestQuote);
}

}  // namespace

Document Document::Parse(std::string name, std::string_view text, UnknownKeys unknownKeys) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // This is no Json::exception, so it passes the handler below with its message unchanged.
    if (depth > kMaxDepth) throw ContentError(name + ": nested too deeply");
    return true;
  };
  try {
    Json json = Json::parse(text, limitDepth, true, true);
    // The name is moved only once parsing is over, since the depth check and the handler both use
    // it.
    return {std::move(name), std::move(json), unknownKeys};
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // Drops the library's "[json.exception...] " prefix, which means nothing to an author of
    // content.
    throw ContentError(fmt::format("{}: {}", name, message.substr(message.find("] ") + 2)));
  }
}

// Copies of a document share one tree, so its values keep their addresses when the document is
// copied or moved.
Document::Document(std::string name, Json json, UnknownKeys unknownKeys)
    : name_(std::move(name)), json_(std::make_shared<Json>(std::move(json))), unknownKeys_(unknownKeys) {}

bool ContentNode::IsNull() const {
  return json_->is_null();
}

bool ContentNode::IsBool() const {
  return json_->is_boolean();
}

bool ContentNode::IsNumber() const {
  return json_->is_number();
}

bool ContentNode::IsString() const {
  return json_->is_string();
}

bool ContentNode::IsArray() const {
  return json_->is_array();
}

bool ContentNode::IsObject() const {
  return json_->is_object();
}

bool ContentNode::AsBool() const {
  if (!IsBool()) Expected("true or false");
  return json_->get<bool>();
}

double ContentNode::AsDouble() const {
  if (!IsNumber()) Expected("a number");
  return json_->get<double>();
}

std::int64_t ContentNode::AsInteger(std::int64_t min, std::int64_t max) const {
  // Goes by how the number was written: 2 passes, 2.0 does not.
  if (!json_->is_number_integer()) Expected("a whole number");
  const auto value = json_->get<std::int64_t>();
  // A number above INT64_MAX is stored unsigned and turns negative here: 9223372036854775808 would
  // become INT64_MIN and pass the default range.
  const bool hasWrapped = json_->is_number_unsigned() && value < 0;
  if (hasWrapped || value < min || value > max)
    Expected(fmt::format("a whole number from {} to {}", min, max));
  return value;
}

const std::string& ContentNode::AsString() const {
  if (!IsString()) Expected("a text");
  return json_->get_ref<const std::string&>();
}

std::vector<ContentNode> ContentNode::Items() const {
  if (!IsArray()) Expected("a list");
  std::vector<ContentNode> items;
  items.reserve(json_->size());
  for (const Json& item : *json_) items.emplace_back(*document_, item, scope_);
  return items;
}

std::vector<std::pair<std::string_view, ContentNode>> ContentNode::Members() const {
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string_view, ContentNode>> members;
  members.reserve(json_->size());
  for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
    members.emplace_back(key, ContentNode(*document_, value, scope_));
  }
  return members;
}

// On anything but an object this fails, through Members, rather than returning nothing.
std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return value;
  }
  return std::nullopt;
}

ContentNode ContentNode::operator[](std::string_view key) const {
  const auto member = Find(key);
  if (!member) Fail(fmt::format("expected the key \"{}\"", key));
  return *member;
}

void ContentNode::Expected(std::string_view what) const {
  Fail(fmt::format("expected {}, found {}", what, Describe(*json_)));
}

void ContentNode::Fail(std::string_view reason) const {
  // The path is empty for the root itself and for a value outside this document's tree; the
  // message then has only the document's name and the reason.
  std::string path = PathTo(document_->Root().Raw(), *json_).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw ContentError(fmt::format("{}: {}{}{}", document_->Name(), path, path.empty() ? "" : ": ", reason));
}

}  // namespace edgewise
