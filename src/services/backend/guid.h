#pragma once

#include <string>

namespace edgewise {

/// A globally unique identifier: 36 lower-case characters with hyphens. It takes nothing from the random
/// source, so asking for one never changes a seeded run.
std::string NewGuid();

}  // namespace edgewise
