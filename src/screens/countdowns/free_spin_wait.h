#pragma once

#include <string>

/// The countdown to the next free spin, which the in-game screen and the wheel share.
namespace edgewise::free_spin_wait {

/// Starts it afresh from the saved beginning of the wait. The controller hears when it is over, perhaps at once.
void Count();
std::string TimeLeft();

}  // namespace edgewise::free_spin_wait
