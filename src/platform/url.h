#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace edgewise::platform {

struct Url {
  bool isSecure = false;
  std::string host;  ///< An IPv6 address comes without its brackets.
  std::string port;
  std::string authority;  ///< Host and port as they were written.
  std::string path;
  std::string query;  ///< Without the "?".

  std::string Target() const { return query.empty() ? path : path + '?' + query; }
  /// Appends a pair to the query, escaping both halves.
  void AddQuery(std::string_view key, std::string_view value);
};

/// Empty unless the text is a ws, wss, http or https address.
std::optional<Url> ParseUrl(std::string_view text);

}  // namespace edgewise::platform
