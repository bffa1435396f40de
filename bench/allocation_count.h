#pragma once

#include <cstddef>

namespace edgewise {

/// How often this program has called operator new.
std::size_t AllocationCount();

}  // namespace edgewise
