/*
 * Shortens numbers by dropping groups of three digits and adding a unit code. The numeric
 * overloads turn their value into digits, and the text overload does the cutting. The codes come
 * from a NumberCodes list that is completed once, on first use.
 */
#include "core/helpers/number_ext.h"

#include <climits>

#include <fmt/core.h>

#include "engine/base/random.h"

namespace edgewise::NumberExt {
namespace {

constexpr int kGroup = 3;
constexpr int kSmallestShortened = 1000;
constexpr int maxCharDigit = 0;

const std::string& UnitCode(int droppedGroups) {
  static const NumberCodes codes = [] {
    NumberCodes complete;
    complete.InitNumberCodes(maxCharDigit);
    return complete;
  }();
  // The five built-in codes and 26 single letters fill indexes 0 to 30, so at() throws once 31
  // groups are dropped.
  return codes.exponentCodes.at(droppedGroups);
}

std::string Grouped(std::string_view digits, std::string_view separator) {
  std::string text(digits);
  // Works from the right, so that an insertion doesn't move the positions still to come: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (int at = static_cast<int>(digits.size()) - kGroup; at >= 1; at -= kGroup) text.insert(at, separator);
  return text;
}

std::string Shorten(const std::string& digits, double value, int digit, int precision,
                    std::string_view separator) {
  // Tests the value before rounding. 999.6 has the digits "1000" but still counts as small, and
  // with a digit of 4 it reads "1,000".
  const bool isSmall = std::abs(value) < kSmallestShortened;
  return ToShortString(digits, digit, isSmall ? 0 : precision, isSmall ? "," : separator);
}

}  // namespace

std::string ToShortString(int value, int digit, std::string_view separator) {
  return ToShortString(std::int64_t{value}, digit, 0, separator);
}

std::string ToShortString(std::int64_t value, int digit, int precision, std::string_view separator) {
  return Shorten(std::to_string(value), static_cast<double>(value), digit, precision, separator);
}

std::string ToShortString(double value, int digit, int precision, std::string_view separator) {
  // Adding zero turns a negative zero into a plain one.
  return Shorten(fmt::format("{:.0f}", std::round(value) + 0.0), value, digit, precision, separator);
}

std::string ToShortString(std::string_view str, int digit, int precision, std::string_view separator) {
  // From 3 on, the loop below always leaves at least one leading digit; a smaller limit could use
  // them all up.
  if (digit < kGroup) return std::string(str);
  // The minus is taken off first so that it isn't counted as a digit.
  if (str.starts_with('-')) return "-" + ToShortString(str.substr(1), digit, precision, separator);

  const int length = static_cast<int>(std::min(str.find('.'), str.size()));
  int lead = length;
  while (lead > digit) lead -= kGroup;

  std::string text = Grouped(str.substr(0, lead), separator);
  if (precision >= 1) {
    // With a digit of 3 and a precision of 2, "1234567" leaves a lead of 1. The rest, "234567", is
    // cut to "23", and two dropped groups give "1.23M". Too few decimals are filled up with zeros.
    std::string decimals(str.substr(lead));
    std::erase(decimals, '.');
    decimals.resize(precision, '0');
    text += "." + decimals;
  }
  return text + UnitCode((length - lead) / kGroup);
}

std::string ToGeneralString(double value) {
  return fmt::format("{}", value);
}

double RandomValue() {
  constexpr int kLowDigits = 100'000'000;
  const double high = Random().Int(0, INT_MAX);
  // The second draw fills the low eight digits, for a result of up to about 2.1e17.
  return high * kLowDigits + Random().Int(0, INT_MAX) % kLowDigits;
}

void NumberCodes::InitNumberCodes(int charLen) {
  Iter("", charLen, 0);
}

int NumberCodes::Iter(const std::string& code, int step, int i) {
  // IterChar returns the next letter's index, which is what moves this loop on. For two letters,
  // it calls Iter again with "a" and one step left, which appends "aa" to "az" before "b" begins.
  for (int letter = 0; letter < std::ssize(alphabe);) letter = IterChar(code, step - 1, letter);
  return i + 1;
}

int NumberCodes::IterChar(const std::string& code, int step, int i) {
  if (step >= 1) return Iter(code + alphabe[i], step, i);
  exponentCodes.push_back(code + alphabe[i]);
  return i + 1;
}

}  // namespace edgewise::NumberExt
