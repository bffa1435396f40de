#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/files.h"

namespace edgewise::bake {

/// A value inside a JSON source (comments allowed) that knows where it stands. Whatever is not as asked
/// throws a BakeError such as `Coin.sound.json: layers[1].pitch: expected a number`. Cheap to copy.
class Source {
 public:
  static Source Load(const std::filesystem::path& file);
  /// `file` only names the text in messages.
  static Source Parse(std::string_view text, const std::filesystem::path& file);

  /// Rejects an object with any other key, so that a typing slip is never ignored.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;
  /// A member that must be there.
  Source operator[](std::string_view key) const;
  std::optional<Source> Find(std::string_view key) const;
  /// An object's members, in the order written.
  std::vector<std::pair<std::string, Source>> Members() const;
  std::vector<Source> Items() const;
  /// The items of an optional list.
  std::vector<Source> Items(std::string_view key) const;

  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  double Number() const;
  double Number(double least, double most) const;
  std::string Text() const;
  bool Flag() const;
  /// The position of this text among `names`.
  size_t Choice(std::initializer_list<std::string_view> names) const;

  /// Optional members, and what stands in for them.
  double NumberOr(std::string_view key, double fallback) const;
  double NumberOr(std::string_view key, double fallback, double least, double most) const;
  std::string TextOr(std::string_view key, std::string fallback) const;
  bool FlagOr(std::string_view key, bool fallback) const;

  /// Throws `<file>: <path>: expected <what>`.
  [[noreturn]] void Expected(std::string_view what) const;

  const std::filesystem::path& File() const;
  const nlohmann::ordered_json& Json() const { return *value_; }

 private:
  struct Document;
  Source(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);
  Source Member(std::string_view key, const nlohmann::ordered_json& value) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
  std::string path_;
};

}  // namespace edgewise::bake
