#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/model/maths.h"

namespace edgewise::bake::model {

struct Scope;
using ScopePtr = std::shared_ptr<Scope>;

/// A place in a model's source, read in a scope of names: "$name" stands for a definition, "=..." for a
/// number worked out, and {"pick": [...]} for one of several. A value may be absent, and then reads as the
/// fallback. Whatever is wrong is thrown with the file and the path inside it.
class Value {
 public:
  Value() = default;
  Value(std::shared_ptr<const nlohmann::ordered_json> json, std::string file, std::string path,
        ScopePtr scope);
  static Value Of(float number);

  explicit operator bool() const { return json_ != nullptr; }
  bool IsList() const;
  bool IsObject() const;
  bool IsText() const;
  bool IsFormula() const;

  bool Has(std::string_view key) const;
  Value operator[](std::string_view key) const;
  /// The elements of a list; none when absent.
  std::vector<Value> Items(size_t atLeast = 0) const;
  /// Like Items, but a lone value counts as a list of one.
  std::vector<Value> OneOrMore() const;
  std::vector<std::pair<std::string, Value>> Members() const;
  /// Like Members, but what they refer to is left to be looked up where they are used.
  std::vector<std::pair<std::string, Value>> Definitions() const;
  /// Fails on any key that is not among the space-separated `keys`, so that no slip of the pen goes unseen.
  void Allow(std::string_view keys) const;

  float Number() const;
  float Number(float fallback) const { return json_ ? Number() : fallback; }
  float Positive(float fallback) const;
  int Count(int fallback, int low, int high) const;
  bool Flag(bool fallback) const;
  std::string Text() const;
  std::string Text(const std::string& fallback) const { return json_ ? Text() : fallback; }
  /// One of the space-separated `choices`, of which the first is the fallback.
  std::string Choice(std::string_view choices) const;
  std::vector<float> Numbers(size_t atLeast, size_t atMost) const;
  /// A lone number fills every component.
  vec2 Vec2(vec2 fallback) const;
  vec3 Vec3(vec3 fallback) const;
  vec3 Vec3() const;
  /// "#rrggbb" or "#rrggbbaa", made linear.
  vec4 Color() const;

  const ScopePtr& GetScope() const { return scope_; }
  /// The same value read in another scope.
  Value In(ScopePtr scope) const;
  /// The value that a name stands for here.
  Value Lookup(const std::string& name) const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  Value Child(const nlohmann::ordered_json* json, const std::string& step) const;
  Value Definition(const std::string& name) const;
  Value Picked() const;
  Value Resolved() const;

  std::shared_ptr<const nlohmann::ordered_json> json_;
  std::string file_;
  std::string path_;
  ScopePtr scope_;
};

/// Names, and the random numbers that go with them. A value stored without a scope is read in its user's.
struct Scope {
  ScopePtr parent;
  std::map<std::string, Value> names;
  std::shared_ptr<Random> random;

  static ScopePtr Inside(const ScopePtr& parent);
  const Value* Find(const std::string& name) const;
  void SetPoint(const std::string& prefix, vec3 point);
};

}  // namespace edgewise::bake::model
