/*
 * Draws from a Range and prints it, as in "(0.5, 1.5)"; inside Range, Random needs its namespace.
 */
#include "core/helpers/geometry_ext.h"

#include <fmt/core.h>

#include "engine/base/random.h"

namespace edgewise {

float Range::Random() const {
  return edgewise::Random().Float(min, max);
}

std::string Range::ToString() const {
  return fmt::format("({}, {})", min, max);
}

}  // namespace edgewise
