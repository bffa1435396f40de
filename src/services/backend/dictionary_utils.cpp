/*
 * Converts single payload values to C++ ones for Decode, leniently about type but strictly about
 * content. A value that does not fit ends in Expected, which throws.
 */
#include "services/backend/dictionary_utils.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/helpers/string_ext.h"

namespace edgewise::Qornet::DictionaryUtils {
namespace {

/// 2 to the 63rd: the first real that a 64-bit integer cannot hold.
constexpr double kIntegerLimit = 0x1p63;

// Takes the whole text or nothing: "12" gives 12, while "12px", " 12" and "" throw.
template <class Number>
Number Parse(const Payload& value) {
  const auto& text = value.get_ref<const std::string&>();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) detail::Expected("a number", value);
  return number;
}

std::int64_t ToWhole(const Payload& value) {
  if (value.is_string()) return Parse<std::int64_t>(value);
  // Rounds to the nearest, and by default a half goes to the even side: 2.5 gives 2 and 3.5 gives
  // 4.
  const double rounded = std::nearbyint(detail::ToReal(value));
  if (std::abs(rounded) >= kIntegerLimit) detail::Expected("a smaller number", value);
  // An integer is read directly, as a double would turn 9007199254740993 into 9007199254740992.
  return value.is_number_integer() ? value.get<std::int64_t>() : static_cast<std::int64_t>(rounded);
}

}  // namespace

void detail::Expected(std::string_view what, const Payload& found) {
  throw PayloadError(fmt::format("expected {}, found {}", what, found.type_name()));
}

bool detail::ToBool(const Payload& value) {
  // Any number but 0 is true, yet the text "1" is refused.
  if (value.is_boolean() || value.is_number()) return ToReal(value) != 0;
  const std::string text = value.is_string() ? StringExt::ToLower(value.get<std::string>()) : "";
  if (text != "true" && text != "false") Expected("true or false", value);
  return text == "true";
}

double detail::ToReal(const Payload& value) {
  if (value.is_string()) return Parse<double>(value);
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_number()) Expected("a number", value);
  return value.get<double>();
}

// For an int field, 3000000000 throws here instead of wrapping in Decode's cast.
std::int64_t detail::ToInteger(const Payload& value, std::int64_t min, std::int64_t max) {
  const std::int64_t whole = ToWhole(value);
  if (whole < min || whole > max) Expected("a smaller number", value);
  return whole;
}

std::string detail::ToText(const Payload& value) {
  // Numbers and switches pass: 5 becomes "5" and true becomes "true".
  if (value.is_structured() || value.is_null()) Expected("a text", value);
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string ToJsonText(const Payload& payload) {
  return payload.dump(-1, ' ', false, Payload::error_handler_t::replace);
}

}  // namespace edgewise::Qornet::DictionaryUtils
