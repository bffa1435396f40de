#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace edgewise {

class ContentNode;

/// A whole number of any size. It is kept as its digits, so that the arithmetic library, which is slow to
/// compile, stays in one file. In content and saves it is a text or a whole number.
class BigNumber {
 public:
  BigNumber() = default;
  /// The fraction is cut off.
  explicit BigNumber(double value);
  static std::optional<BigNumber> Parse(std::string_view digits);

  double ToDouble() const;
  const std::string& ToString() const { return digits_; }

  BigNumber operator+(const BigNumber& other) const;
  std::strong_ordering operator<=>(const BigNumber& other) const;
  bool operator==(const BigNumber&) const = default;

 private:
  std::string digits_ = "0";
};

void ReadValue(const ContentNode& node, BigNumber& number);

}  // namespace edgewise
