#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace edgewise::playtest {

/// Reads one command a line until "quit" or the end of the input, and answers each with one line of JSON.
/// A command that sends input also plays the frame that takes it in; a tap plays two.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace edgewise::playtest
