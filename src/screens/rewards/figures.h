#pragma once

#include "core/helpers/number_ext.h"

namespace edgewise {

/// Coins or health as the screens write them: in full up to eight digits.
inline std::string Figure(std::int64_t value, std::string_view separator = ",") {
  constexpr int kDigits = 8;
  return NumberExt::ToShortString(value, kDigits, 0, separator);
}

}  // namespace edgewise
