/*
 * Measures how deep the raw text nests before nlohmann's parser sees it, so that no deeply nested
 * value is ever built; both refusals reach the caller as the same discarded value.
 */
#include "platform/untrusted_json.h"

#include <nlohmann/json.hpp>

namespace edgewise::platform {
namespace {

constexpr int kMaxDepth = 64;

bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char letter = text[i];
    if (letter == '"') isInString = !isInString;
    // Steps over the escaped character, so that an escaped quote does not end the string.
    if (isInString && letter == '\\') ++i;
    if (!isInString && (letter == '[' || letter == '{')) ++depth;
    if (!isInString && (letter == ']' || letter == '}')) --depth;
  }
  return depth > kMaxDepth;
}

}  // namespace

nlohmann::json ParseUntrustedJson(std::string_view text) {
  if (NestsTooDeeply(text)) return nlohmann::json::value_t::discarded;
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace edgewise::platform
