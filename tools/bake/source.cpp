/*
 * Wraps a parsed JSON tree in small handles, each holding a pointer to its value, a share in the
 * whole document and the path that led there. Lookups return new handles with a longer path. The
 * typed getters check before they convert, and every mismatch ends in Expected, which turns file
 * and path into the message.
 */
#include "bake/source.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace edgewise::bake {

using nlohmann::ordered_json;

// Shared by all handles into it, so a member stays valid after the Source that it came from is
// gone.
struct Source::Document {
  std::filesystem::path file;
  ordered_json root;
};

// `value` must lie inside `document`, since only the shared document keeps the pointer alive.
Source::Source(std::shared_ptr<const Document> document, const ordered_json& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

Source Source::Load(const std::filesystem::path& file) {
  return Parse(ReadFile(file), file);
}

Source Source::Parse(std::string_view text, const std::filesystem::path& file) {
  // Parsed straight into its place on the heap, because handles point into `root` and it must not
  // move afterwards.
  auto document = std::make_shared<Document>();
  document->file = file;
  try {
    document->root = ordered_json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const ordered_json::exception& error) {
    const std::string_view message = error.what();
    // The JSON library opens its messages with a bracketed code such as
    // `[json.exception.parse_error.101] `; only the text after it is of use to a reader.
    const size_t afterErrorCode = message.find("] ") + 2;
    throw BakeError(fmt::format("{}: {}", file.string(), message.substr(afterErrorCode)));
  }
  return Source(document, document->root, "");
}

Source Source::Member(std::string_view key, const ordered_json& value) const {
  // A member of the root gets its bare key, without a leading dot.
  return Source(document_, value, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key));
}

void Source::AllowKeys(std::initializer_list<std::string_view> keys) const {
  // Goes in the order written, so the first unknown key is the one reported. Anything but an
  // object throws here as well.
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end())
      member.Expected(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
  }
}

Source Source::operator[](std::string_view key) const {
  if (auto member = Find(key)) return *member;
  // Never returns, so no value is needed after it.
  Expected(fmt::format("the key \"{}\"", key));
}

std::optional<Source> Source::Find(std::string_view key) const {
  if (!IsObject()) Expected("an object");
  // A member written as null counts as found, so the getters with a fallback reject it and do not
  // fall back.
  const auto found = value_->find(std::string(key));
  if (found == value_->end()) return std::nullopt;
  return Member(key, *found);
}

std::vector<std::pair<std::string, Source>> Source::Members() const {
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string, Source>> members;
  for (const auto& [key, value] : value_->items()) members.emplace_back(key, Member(key, value));
  return members;
}

std::vector<Source> Source::Items() const {
  if (!IsList()) Expected("a list");
  std::vector<Source> items;
  // The size before each insertion is the item's index, so the first path ends in `[0]`.
  for (const ordered_json& item : *value_)
    items.push_back(Source(document_, item, fmt::format("{}[{}]", path_, items.size())));
  return items;
}

std::vector<Source> Source::Items(std::string_view key) const {
  const auto list = Find(key);
  // Only a missing key gives an empty list; a member of another kind throws.
  return list ? list->Items() : std::vector<Source>{};
}

bool Source::IsNumber() const {
  return value_->is_number();
}
bool Source::IsText() const {
  return value_->is_string();
}
bool Source::IsList() const {
  return value_->is_array();
}
bool Source::IsObject() const {
  return value_->is_object();
}

double Source::Number() const {
  if (!IsNumber()) Expected("a number");
  return value_->get<double>();
}

double Source::Number(double least, double most) const {
  // The kind is tested first, so that a text is also answered with the allowed range. Both bounds
  // are allowed.
  if (!IsNumber() || Number() < least || Number() > most)
    Expected(fmt::format("a number from {} to {}", least, most));
  return Number();
}

std::string Source::Text() const {
  if (!IsText()) Expected("a text");
  return value_->get<std::string>();
}

bool Source::Flag() const {
  if (!value_->is_boolean()) Expected("true or false");
  return value_->get<bool>();
}

size_t Source::Choice(std::initializer_list<std::string_view> names) const {
  // A value that is no text counts as not found, so either slip gets the list of names.
  const auto found = IsText() ? std::ranges::find(names, Text()) : names.end();
  if (found == names.end()) Expected(fmt::format("one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

double Source::NumberOr(std::string_view key, double fallback) const {
  const auto member = Find(key);
  return member ? member->Number() : fallback;
}

double Source::NumberOr(std::string_view key, double fallback, double least, double most) const {
  const auto member = Find(key);
  // The fallback is not held to the range, so a caller can pass one outside it to mark absence, as
  // a score's \"bars\" does with 0 against 1 to 256.
  return member ? member->Number(least, most) : fallback;
}

std::string Source::TextOr(std::string_view key, std::string fallback) const {
  const auto member = Find(key);
  return member ? member->Text() : std::move(fallback);
}

bool Source::FlagOr(std::string_view key, bool fallback) const {
  const auto member = Find(key);
  return member ? member->Flag() : fallback;
}

void Source::Expected(std::string_view what) const {
  throw BakeError(
      fmt::format("{}: {}{}expected {}", File().string(), path_, path_.empty() ? "" : ": ", what));
}

const std::filesystem::path& Source::File() const {
  return document_->file;
}

}  // namespace edgewise::bake
