#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, encodings and encryption. Strings hold raw bytes unless a name says otherwise.
namespace edgewise::platform {

std::string Sha256(std::string_view bytes);
/// For naming things, never for protecting them.
std::string Md5(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);
/// Empty when the text is not Base64. White space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// From the system's generator, so not for anything that a seed should reproduce.
std::string RandomBytes(std::size_t count);

/// Authenticated encryption (AES-256-GCM) under a key derived from a password. Deriving takes about a
/// millisecond, so keep the cipher.
class Cipher {
 public:
  Cipher(std::string_view password, std::string_view salt);

  /// `label` is not stored, but the same one is needed to open the result.
  std::string Seal(std::string_view plain, std::string_view label) const;
  /// Empty when the key or the label differs, or any byte was changed.
  std::optional<std::string> Open(std::string_view sealed, std::string_view label) const;

 private:
  std::string key_;
};

}  // namespace edgewise::platform
