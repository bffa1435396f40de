/*
 * Does arithmetic on whole numbers of any size by turning the stored digits into cpp_int and the
 * result back into digits. Every operation pays for that conversion.
 */
#include "core/helpers/big_number.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/content/document.h"

namespace edgewise {

using boost::multiprecision::cpp_int;

BigNumber::BigNumber(double value) : digits_(cpp_int(std::trunc(value)).str()) {}

// Accepts digits with an optional leading minus, but no plus sign, space or fraction. The result
// is canonical, "-007" giving "-7" and "-0" giving "0", because operator== compares the texts.
std::optional<BigNumber> BigNumber::Parse(std::string_view digits) {
  const bool isNegative = digits.starts_with('-');
  digits.remove_prefix(isNegative);
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  // Stopping at size - 1 keeps the last digit, so "000" becomes "0" and not an empty text.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  BigNumber number;
  number.digits_ = (isNegative && digits != "0" ? "-" : "") + std::string(digits);
  return number;
}

double BigNumber::ToDouble() const {
  return cpp_int(digits_).convert_to<double>();
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
  BigNumber sum;
  sum.digits_ = cpp_int(cpp_int(digits_) + cpp_int(other.digits_)).str();
  return sum;
}

std::strong_ordering BigNumber::operator<=>(const BigNumber& other) const {
  return cpp_int(digits_).compare(cpp_int(other.digits_)) <=> 0;
}

void ReadValue(const ContentNode& node, BigNumber& number) {
  const auto parsed = BigNumber::Parse(node.IsNumber() ? std::to_string(node.AsInteger()) : node.AsString());
  if (!parsed) node.Expected("digits");
  number = *parsed;
}

}  // namespace edgewise
