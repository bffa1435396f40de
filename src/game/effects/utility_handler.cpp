/*
 * Offers helpers for numbers, text, ids and time. Two pieces of state live in Engine::Local, a
 * random generator and a pair of letter tables, and both are filled on first use, so callers need
 * no set-up call. The int form of GetARandomNumber hands over to the 64-bit one, which takes its
 * raw draw from the form without arguments. The char forms of ToLowerFast and ToUpperFast read the
 * tables, while the string forms go to StringExt.
 */
#include "game/effects/utility_handler.h"

#include <climits>

#include "core/helpers/helper.h"
#include "engine/base/random.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/system_clock.h"

namespace edgewise::UtilityHandler {
namespace {

struct Generator : XorShift {};

struct CaseTables {
  std::string _lookupStringL, _lookupStringU;
};

// Codes from 128 up lie outside the tables and come back unchanged. The cast keeps such a char
// from becoming a negative index where char is signed.
char LookUp(std::string CaseTables::*table, char c) {
  const std::string& entries = Engine::Local<CaseTables>().*table;
  if (entries.empty()) InitLookupChartable();
  const auto code = static_cast<unsigned char>(c);
  return code < entries.size() ? entries[code] : c;
}

// The search goes on behind the inserted text, so a replacement is not replaced again. `from` must
// not be empty: an empty text is found at every place, and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

const std::array<Color, 19> topColorDesign{
    Color::FromBytes(244, 67, 54),  Color::FromBytes(233, 30, 99),  Color::FromBytes(156, 39, 176),
    Color::FromBytes(103, 58, 183), Color::FromBytes(63, 81, 181),  Color::FromBytes(33, 150, 243),
    Color::FromBytes(3, 169, 244),  Color::FromBytes(0, 188, 212),  Color::FromBytes(0, 150, 136),
    Color::FromBytes(76, 175, 80),  Color::FromBytes(139, 195, 74), Color::FromBytes(205, 220, 57),
    Color::FromBytes(255, 235, 59), Color::FromBytes(255, 193, 7),  Color::FromBytes(255, 152, 0),
    Color::FromBytes(255, 87, 34),  Color::FromBytes(121, 85, 72),  Color::FromBytes(158, 158, 158),
    Color::FromBytes(96, 125, 139)};

int GetARandomNumber() {
  XorShift& generator = Engine::Local<Generator>();
  const auto seed = [](int bound) { return Random().Int(1, bound); };
  // Braces evaluate from left to right, so the three seeds take their draws from Random() in a
  // fixed order.
  if (!generator.hasSetRandSeed) generator = {seed(213214454), seed(131313212), seed(65014874), 0, true};
  return generator.Next();
}

int GetARandomNumber(int min, int max) {
  // Equal bounds return before the check for 0, so (0, 0) gives 0 and does not throw.
  return min == max ? min : static_cast<int>(GetARandomNumber(std::int64_t{min}, std::int64_t{max}));
}

// For (0, 3) a raw draw of 7 gives 0 + 1 + 1 = 2, and one of -7 gives 0 - 1 + 1 = 0.
std::int64_t GetARandomNumber(std::int64_t min, std::int64_t max) {
  if (max == 0) throw std::invalid_argument("a random number's bound must not be 0");
  // Unsigned, so that the sum wraps round instead of overflowing.
  return static_cast<std::uint64_t>(min) + GetARandomNumber() % max + 1;
}

double GetAClampDouble() {
  const int bound = GetARandomNumber();
  return bound == 0 ? NAN : GetARandomNumber(0, bound) / static_cast<double>(bound);
}

float Round(float value, int digits) {
  const float scale = std::pow(10.f, digits);
  // Round(0.125, 2) scales to 12.5, which goes to 12 and comes back as 0.12.
  return std::nearbyint(value * scale) / scale;
}

std::string FormatMoneyText(std::int64_t money) {
  std::string text = std::to_string(money);
  const int firstDigit = money < 0 ? 1 : 0;
  // Working from the back keeps the places further left valid. "-123456" gets its comma at 4 and
  // stops at 1, so none follows the minus sign.
  for (int at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatStringDelimiter(std::string text) {
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\t", "\t");
  return text;
}

std::string Base64Encode(const std::string& text) {
  return platform::Base64Encode(text);
}

std::string Base64Decode(const std::string& text) {
  if (const auto bytes = platform::Base64Decode(text)) return *bytes;
  throw std::invalid_argument("the text is not Base64");
}

void InitLookupChartable() {
  CaseTables& tables = Engine::Local<CaseTables>();
  // Emptied first, so that another call rebuilds the tables instead of appending 128 more entries.
  tables = {};
  for (int code = 0; code <= SCHAR_MAX; ++code) {
    tables._lookupStringL += ToLowerFastIf(code);
    tables._lookupStringU += ToUpperFastIf(code);
  }
}

char ToLowerFast(char c) {
  return LookUp(&CaseTables::_lookupStringL, c);
}

char ToUpperFast(char c) {
  return LookUp(&CaseTables::_lookupStringU, c);
}

std::string ToLowerFast(std::string text) {
  return StringExt::ToLower(std::move(text));
}

std::string ToUpperFast(std::string text) {
  return StringExt::ToUpper(std::move(text));
}

char ToLowerFastIf(char c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

char ToUpperFastIf(char c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

std::uint64_t GenerateUserId() {
  constexpr DateTime kFileTimeEpoch{504'911'232'000'000'000};  // The start of 1601.
  const std::string& device = Engine::Current().Platform().device->Facts().uniqueId;
  const std::string digest =
      platform::Md5(device + std::to_string((DateTime::UtcNow() - kFileTimeEpoch).ticks));
  std::uint64_t id = 0;
  // The first eight bytes of the digest, with digest[0] as the lowest. The cast stops a byte from
  // 0x80 up from being sign-extended over the bytes already gathered.
  for (int i = sizeof id - 1; i >= 0; --i) id = id << CHAR_BIT | static_cast<unsigned char>(digest[i]);
  return id;
}

DateTime GetCurrentUsTime() {
  const std::int64_t now = DateTime::UtcNow().ticks;
  return {platform::TicksInZone("Central Standard Time", now).value_or(now)};
}

}  // namespace edgewise::UtilityHandler
