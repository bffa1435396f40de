/*
 * Cuts an address into its parts by consuming one view from the left: each step removes what it
 * took, so scheme, authority, path and query have to be taken in that order. Host and port are
 * then split out of the stored authority, and a failure at either stage yields no Url.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include <fmt/core.h>

namespace edgewise::platform {
namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool isPlain = std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
    escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

/// Removes and returns what comes before the first of `stops`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsPort(std::string_view text) {
  std::uint16_t port = 0;
  // An overflowing number such as 70000 is still read to its end but leaves `port` at 0, so the
  // last test refuses it together with 0 itself.
  return std::from_chars(text.begin(), text.end(), port).ptr == text.end() && port > 0;
}

bool SplitAuthority(Url& url) {
  std::string_view rest = url.authority;
  const bool isBracketed = Skip(rest, "[");
  // `[::1]:8080` gives the host `::1` and the port `8080`. Stopping at "@" makes `me@host` fail
  // below, where only a colon may follow the host.
  url.host = TakeUntil(rest, isBracketed ? "]" : ":@");
  if (url.host.empty() || (isBracketed && !Skip(rest, "]"))) return false;
  if (rest.empty()) rest = url.isSecure ? ":443" : ":80";
  if (!Skip(rest, ":") || !IsPort(rest)) return false;
  url.port = rest;
  return true;
}

}  // namespace

void Url::AddQuery(std::string_view key, std::string_view value) {
  query += fmt::format("{}{}={}", query.empty() ? "" : "&", Escaped(key), Escaped(value));
}

std::optional<Url> ParseUrl(std::string_view text) {
  // Keeps spaces, line breaks and bytes that are not printable out of every part.
  if (!std::ranges::all_of(text, [](unsigned char byte) { return std::isgraph(byte); })) return std::nullopt;
  Url url;
  url.isSecure = Skip(text, "wss://") || Skip(text, "https://");
  if (!url.isSecure && !Skip(text, "ws://") && !Skip(text, "http://")) return std::nullopt;
  url.authority = TakeUntil(text, "/?#");
  url.path = TakeUntil(text, "?#");
  if (url.path.empty()) url.path = "/";
  if (Skip(text, "?")) url.query = TakeUntil(text, "#");
  return SplitAuthority(url) ? std::optional(url) : std::nullopt;
}

}  // namespace edgewise::platform
