#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/fault.h"
#include "engine/base/ref.h"

namespace edgewise {

/// Objects keep the order in which their keys were written.
using Json = nlohmann::ordered_json;

/// Bad content. The message reads "file: path.inside[2]: what was expected".
class ContentError : public FatalError {
 public:
  using FatalError::FatalError;
};

/// What reading does with a key that no field has.
enum class UnknownKeys {
  Reject,  ///< Content: it is a typing mistake.
  Ignore   ///< Saves and messages: another version wrote them.
};

class Document;

/// One value of a Document, which must outlive it. Each As... fails with a ContentError that says
/// where the value stands when it is of another kind.
class ContentNode {
 public:
  ContentNode(const Document& document, const Json& json, Owner scope = {})
      : document_(&document), json_(&json), scope_(scope) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
  const std::string& AsString() const;
  std::vector<ContentNode> Items() const;
  std::vector<std::pair<std::string_view, ContentNode>> Members() const;

  std::optional<ContentNode> Find(std::string_view key) const;
  /// A member that must be there.
  ContentNode operator[](std::string_view key) const;

  /// Fails with "expected <what>, found <this value>".
  [[noreturn]] void Expected(std::string_view what) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  const Document& Source() const { return *document_; }
  const Json& Raw() const { return *json_; }

  /// The scene object that this value belongs to; references by name start their search there.
  Owner Scope() const { return scope_; }
  ContentNode WithScope(Owner scope) const { return {*document_, *json_, scope}; }

 private:
  const Document* document_;
  const Json* json_;
  Owner scope_;
};

/// Parsed JSON, comments allowed, with the name that errors call it by.
class Document {
 public:
  /// Throws ContentError when `text` is not JSON.
  static Document Parse(std::string name, std::string_view text,
                        UnknownKeys unknownKeys = UnknownKeys::Reject);
  Document(std::string name, Json json, UnknownKeys unknownKeys = UnknownKeys::Reject);

  ContentNode Root() const { return {*this, *json_}; }
  const std::string& Name() const { return name_; }
  bool RejectsUnknownKeys() const { return unknownKeys_ == UnknownKeys::Reject; }

 private:
  std::string name_;
  std::shared_ptr<const Json> json_;
  UnknownKeys unknownKeys_;
};

}  // namespace edgewise
