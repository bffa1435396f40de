/*
 * Reads JSON through small handles that know their file and path for messages and a scope for
 * names. Stepping into an object or list resolves "$name" references and random picks, so the
 * typed readers see a final value. A missing key gives an empty handle rather than an error, which
 * is how fallbacks work. Problems end in an exception that names the place in the document.
 */
#include "bake/model/value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/model/formula.h"

namespace edgewise::bake::model {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxReferences = 32;

bool StartsWith(const Json& json, char sign) {
  return json.is_string() && json.get_ref<const std::string&>().starts_with(sign);
}

bool HasWord(std::string_view words, std::string_view word) {
  // The added spaces force whole-word matches, so "size" is not found in "resize".
  return fmt::format(" {} ", words).find(fmt::format(" {} ", word)) != std::string::npos;
}

}  // namespace

Value::Value(std::shared_ptr<const Json> json, std::string file, std::string path, ScopePtr scope)
    : json_(std::move(json)), file_(std::move(file)), path_(std::move(path)), scope_(std::move(scope)) {}

Value Value::Of(float number) {
  return {std::make_shared<Json>(number), "", "", nullptr};
}

bool Value::IsList() const {
  return json_ && json_->is_array();
}

bool Value::IsObject() const {
  return json_ && json_->is_object();
}

bool Value::IsText() const {
  // A string that starts with "=" is a formula and counts as a number, not as text.
  return json_ && json_->is_string() && !IsFormula();
}

bool Value::IsFormula() const {
  return json_ && StartsWith(*json_, '=');
}

Value Value::Child(const Json* json, const std::string& step) const {
  std::shared_ptr<const Json> child;
  // This pointer shares ownership of the parent's JSON while pointing at the child, so a handle
  // keeps the document alive without copying it. A JSON null counts as missing.
  if (json && !json->is_null()) child = {json_, json};
  return {child, file_, path_.empty() || step[0] == '[' ? path_ + step : path_ + "." + step, scope_};
}

Value Value::Definition(const std::string& name) const {
  const Value* found = scope_ ? scope_->Find(name) : nullptr;
  if (!found) Fail(fmt::format("nothing is defined as \"{}\"", name));
  // A definition without a scope takes that of the place that uses it, so its formulas see the
  // names known there.
  Value value = found->scope_ ? *found : found->In(scope_);
  // Values made from a bare number have no place of their own; messages then point to where they
  // are used.
  if (value.file_.empty()) std::tie(value.file_, value.path_) = std::tie(file_, path_);
  return value;
}

Value Value::Picked() const {
  Allow("pick index");
  const Value options = (*this)["pick"];
  if (!options.IsList() || options.json_->empty()) options.Fail("expected a list of at least 1");
  const float count = float(options.json_->size());
  // The index wraps both ways: among 3 options, 4 picks number 1 and -1 picks number 2. The random
  // draw is an argument, so it is made even when "index" is given.
  const auto index =
      size_t(glm::mod(std::floor((*this)["index"].Number(scope_->random->Range(0, count))), count));
  return options.Child(&options.json_->at(index), fmt::format("[{}]", index));
}

Value Value::Resolved() const {
  Value value = *this;
  // A reference may lead to another or to a pick. The limit ends circles such as "$a" and "$b"
  // naming each other.
  for (int step = 0; step < kMaxReferences; ++step) {
    if (value && StartsWith(*value.json_, '$')) {
      value = value.Definition(value.Text().substr(1));
    } else if (value.Has("pick")) {
      value = value.Picked();
    } else {
      return value;
    }
  }
  Fail("this refers to itself");
}

Value Value::Lookup(const std::string& name) const {
  return Definition(name).Resolved();
}

bool Value::Has(std::string_view key) const {
  return IsObject() && json_->contains(std::string(key));
}

Value Value::In(ScopePtr scope) const {
  return {json_, file_, path_, std::move(scope)};
}

Value Value::operator[](std::string_view key) const {
  const std::string name(key);
  if (json_ && !IsObject()) Fail("expected an object");
  // A missing object passes its absence on, so a key inside an absent object can still fall back.
  // Each access resolves anew, and a random pick is drawn again.
  return Child(json_ && json_->contains(name) ? &json_->at(name) : nullptr, name).Resolved();
}

std::vector<Value> Value::Items(size_t atLeast) const {
  if (json_ && !IsList()) Fail("expected a list");
  std::vector<Value> items;
  // A missing list counts as empty and fails below only if items are required.
  for (size_t i = 0; json_ && i < json_->size(); ++i) {
    items.push_back(Child(&(*json_)[i], fmt::format("[{}]", i)).Resolved());
  }
  if (items.size() < atLeast) Fail(fmt::format("expected a list of at least {}", atLeast));
  return items;
}

std::vector<Value> Value::OneOrMore() const {
  // A single value stands for a list of one, and a missing one for an empty list.
  return !json_ || IsList() ? Items() : std::vector{*this};
}

std::vector<std::pair<std::string, Value>> Value::Definitions() const {
  if (!json_) return {};
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, Value>> members;
  for (const auto& item : json_->items()) {
    // Members are left unresolved and without a scope, so that Definition can supply the scope of
    // their later use.
    members.emplace_back(item.key(), Child(&item.value(), item.key()).In(nullptr));
  }
  return members;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
  auto members = Definitions();
  for (auto& [name, value] : members) value = value.In(scope_).Resolved();
  return members;
}

void Value::Allow(std::string_view keys) const {
  // Goes through Definitions, so checking the keys neither follows references nor draws random
  // picks.
  for (const auto& [key, value] : Definitions()) {
    if (!HasWord(keys, key)) value.Fail(fmt::format("unknown key; expected one of: {}", keys));
  }
}

float Value::Number() const {
  if (IsFormula()) return Evaluate(json_->get_ref<const std::string&>(), *this);
  // Booleans read as 1 and 0, which Flag depends on.
  if (json_ && json_->is_boolean()) return json_->get<bool>();
  if (!json_ || !json_->is_number()) Fail("expected a number or a \"=formula\"");
  return json_->get<float>();
}

float Value::Positive(float fallback) const {
  const float number = Number(fallback);
  if (number <= 0) Fail("expected a number above 0");
  return number;
}

int Value::Count(int fallback, int low, int high) const {
  // Rounds before checking the range, so a formula that gives 2.6 counts as 3.
  const float count = std::round(Number(float(fallback)));
  if (count < low || count > high) Fail(fmt::format("expected a whole number from {} to {}", low, high));
  return int(count);
}

bool Value::Flag(bool fallback) const {
  if (IsText()) Fail("expected true or false");
  return Number(fallback) != 0;
}

std::string Value::Text() const {
  if (!IsText()) Fail("expected a text");
  return json_->get<std::string>();
}

std::string Value::Choice(std::string_view choices) const {
  // The first choice is the default: "round flat open" falls back to "round".
  std::string choice = Text(std::string(choices.substr(0, choices.find(' '))));
  if (!HasWord(choices, choice)) Fail(fmt::format("expected one of: {}", choices));
  return choice;
}

std::vector<float> Value::Numbers(size_t atLeast, size_t atMost) const {
  // A missing value is not a list, so it stops here before its size is read.
  if (!IsList() || json_->size() < atLeast || json_->size() > atMost) {
    Fail(atLeast == atMost ? fmt::format("expected a list of {} numbers", atLeast)
                           : fmt::format("expected a list of {} to {} numbers", atLeast, atMost));
  }
  std::vector<float> numbers;
  for (const Value& item : Items()) numbers.push_back(item.Number());
  return numbers;
}

vec2 Value::Vec2(vec2 fallback) const {
  // A single number or formula fills both components: 2 becomes (2, 2).
  if (!IsList()) return json_ ? vec2(Number()) : fallback;
  const auto numbers = Numbers(2, 2);
  return {numbers[0], numbers[1]};
}

vec3 Value::Vec3(vec3 fallback) const {
  if (!IsList()) return json_ ? vec3(Number()) : fallback;
  return Vec3();
}

vec3 Value::Vec3() const {
  const auto numbers = Numbers(3, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

vec4 Value::Color() const {
  const std::string text = IsText() ? Text() : "";
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    Fail("expected a colour like \"#rrggbb\"");
  }
  vec4 color(1);
  // Seven characters give three channels and nine give four; without the fourth, alpha stays 1.
  // "80" becomes 128 / 255, about 0.5.
  for (size_t i = 0; i < text.size() / 2; ++i) {
    color[int(i)] = float(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
  }
  // Alpha is a share, not a brightness, so it skips the conversion to linear.
  return {ToLinear(color), color.a};
}

void Value::Fail(const std::string& problem) const {
  throw BakeError(fmt::format("{}: {}: {}", file_, path_, problem));
}

ScopePtr Scope::Inside(const ScopePtr& parent) {
  // The child shares its parent's random source, so draws in both come from one sequence. The
  // parent must exist.
  return std::make_shared<Scope>(Scope{parent, {}, parent->random});
}

const Value* Scope::Find(const std::string& name) const {
  const auto found = names.find(name);
  // Inner names hide outer ones.
  if (found != names.end()) return &found->second;
  return parent ? parent->Find(name) : nullptr;
}

void Scope::SetPoint(const std::string& prefix, vec3 point) {
  // Overwrites the names in place, so values that already hold this scope see the new point.
  for (int axis = 0; axis < 3; ++axis) names[prefix + "xyz"[axis]] = Value::Of(point[axis]);
}

}  // namespace edgewise::bake::model
