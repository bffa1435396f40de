/*
 * Wraps OpenSSL for hashes, Base64, random bytes and a password-based cipher. Cipher derives its
 * key once, in the constructor; Seal and Open each run one GcmPass, whose calls have a fixed
 * order: the constructor takes the nonce and label, Transform the text, and MakeTag or MatchesTag
 * ends the pass. Library failures throw through Check, while input that does not decode or verify
 * gives an empty optional.
 */
#include "platform/crypto.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace edgewise::platform {
namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// The password ships with the game, so more rounds would slow the start and deter nobody.
constexpr int kKeyRounds = 1000;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

// These OpenSSL calls return 1 on success and 0 or less on failure.
void Check(int result) {
  if (result != 1) throw std::runtime_error("The system's cryptography library failed.");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
  return digest;
}

/// One message's way through AES-GCM.
class GcmPass {
 public:
  enum Direction { kDecrypt, kEncrypt };

  // The key must have 32 bytes and the nonce 12, as OpenSSL reads that many from bare pointers.
  GcmPass(Direction direction, std::string_view key, std::string_view nonce, std::string_view label) {
    int count = 0;
    Check(EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction));
    // With no output buffer the label is only authenticated: it changes the tag but is not part of
    // the output.
    Check(EVP_CipherUpdate(context_.get(), nullptr, &count, In(label), Length(label)));
  }

  std::string Transform(std::string_view input) {
    std::string output(input.size(), '\0');
    int count = 0;
    if (!input.empty())
      Check(EVP_CipherUpdate(context_.get(), Out(output), &count, In(input), Length(input)));
    return output;
  }

  std::string MakeTag() {
    std::string tag(kTagSize, '\0');
    int count = 0;
    // The tag exists only after the final step. In GCM that step writes no text, so the tag's
    // buffer can serve as its output.
    Check(EVP_CipherFinal_ex(context_.get(), Out(tag), &count));
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    return tag;
  }

  bool MatchesTag(std::string tag) {
    int count = 0;
    // The expected tag must be set before the final step, which compares it. A mismatch is an
    // answer and no library failure, so that result does not go through Check.
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    return EVP_CipherFinal_ex(context_.get(), Out(tag), &count) == 1;
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Sha256(std::string_view bytes) {
  return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
  return Digest(EVP_md5(), bytes);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, thus "af". A signed char could make the
  // index negative.
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero byte, hence the + 1: 5 bytes need 9 here, and the
  // resize leaves 8 characters.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char letter) { return std::isspace(letter); });
  const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding) return std::nullopt;
  std::string bytes(packed.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as bytes: "TQ==" yields 3, of which the resize below cuts 2 and
  // leaves 1.
  if (EVP_DecodeBlock(Out(bytes), In(packed), Length(packed)) != Length(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Length(bytes)));
  return bytes;
}

Cipher::Cipher(std::string_view password, std::string_view salt) : key_(kKeySize, '\0') {
  // The same password and salt give the same key, so what one run sealed another can open.
  // Changing the rounds would make earlier sealed text unreadable.
  Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), kKeyRounds, EVP_sha256(),
                          kKeySize, Out(key_)));
}

std::string Cipher::Seal(std::string_view plain, std::string_view label) const {
  // GCM must not repeat a nonce under one key, so each text gets a fresh one, stored in front. The
  // tag goes last: 100 bytes become 12 + 100 + 16 = 128.
  std::string sealed = RandomBytes(kNonceSize);
  GcmPass pass(GcmPass::kEncrypt, key_, sealed, label);
  sealed += pass.Transform(plain);
  return sealed + pass.MakeTag();
}

std::optional<std::string> Cipher::Open(std::string_view sealed, std::string_view label) const {
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  GcmPass pass(GcmPass::kDecrypt, key_, sealed.substr(0, kNonceSize), label);
  std::string plain = pass.Transform(sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
  // The text is handed out only after the tag matches; another password, another label or a
  // changed byte gives nullopt.
  if (!pass.MatchesTag(std::string(sealed.substr(sealed.size() - kTagSize)))) return std::nullopt;
  return plain;
}

}  // namespace edgewise::platform
