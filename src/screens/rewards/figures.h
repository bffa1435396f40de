#pragma once

#include "core/helpers/number_ext.h"

namespace edgewise {

/// Coins or health as the screens write them: in full up to eight digits.
inline std::string Figure(std::int64_t value, std::string_view separator = ",") {
  constexpr int kDigits = 8;
  return NumberExt::ToShortString(value, kDigits, 0, separator);
}

/// A prize on its card: in full up to five digits.
inline std::string PrizeFigure(std::int64_t value) {
  constexpr int kDigits = 5;
  return NumberExt::ToShortString(value, kDigits, 0, ",");
}

}  // namespace edgewise
