#pragma once

#include <cstdint>

namespace edgewise {

/// Counts a mini-game as a level won, and saves that with coins that the next start pays if nobody collects
/// them.
void BookMiniGame(std::int64_t coins);

}  // namespace edgewise
