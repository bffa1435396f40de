#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Short texts for counters, prices and health: 1234567 reads "1.23M".
///
/// `digit` is the most integer digits that may stay before a unit code takes over (below 3, nothing is
/// shortened), `precision` the exact number of decimals, which are cut off and never rounded, and
/// `separator` what goes between groups of three. Values under 1000 have no decimals. A negative number
/// reads as its size with a leading minus.
namespace edgewise::NumberExt {

std::string ToShortString(int value, int digit, std::string_view separator);
std::string ToShortString(std::int64_t value, int digit, int precision, std::string_view separator);
std::string ToShortString(double value, int digit, int precision, std::string_view separator);
/// Throws std::out_of_range from 10^93 on.
std::string ToShortString(std::string_view str, int digit, int precision, std::string_view separator);

/// The shortest text that reads back as the value: 3 or 2.5.
std::string ToGeneralString(double value);

/// A number for trying the formatter out.
double RandomValue();

/// The unit codes by the number of dropped thousands: "", "K", "M", "B", "T", then letters.
class NumberCodes {
 public:
  /// Appends every code of `charLen` letters, at least one, in alphabetical order.
  void InitNumberCodes(int charLen);

  std::vector<std::string> exponentCodes{"", "K", "M", "B", "T"};

 private:
  static constexpr std::string_view alphabe = "abcdefghijklmnopqrstuvwxyz";

  int Iter(const std::string& code, int step, int i);
  int IterChar(const std::string& code, int step, int i);
};

}  // namespace edgewise::NumberExt
